#include "app/help_topics.h"
#include "app/ui/help.h"
#include "app/ui/help_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Every page the viewer can be sent to is carried by the program, and its
// fragment names an anchor on that page.
TEST(HelpViewer, EveryReachablePageIsInTheProgram) {
    QStringList urls = {helpContentsUrl(), helpUsingHelpUrl()};
    for (long long context : {0, 150, 160, 170, 180, 190, 200, 280})
        urls << helpUrlForContext(context);
    for (const HelpKeyword& k : helpKeywords())
        urls << k.url;
    for (const QString& text : urls) {
        SCOPED_TRACE(text.toStdString());
        const QUrl url(text);
        QFile page(QLatin1Char(':') + url.path());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        if (url.hasFragment()) {
            EXPECT_TRUE(html.contains("name=\"" + url.fragment().toUtf8() + '"'));
        }
    }
}

TEST(HelpViewer, ContentsShowTheirText) {
    Help help;
    help.ShowHelp(HelpCommand::Context, 0);
    const auto* browser = help.viewer().findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Contents")));
}

// The window can be closed from within: its Close button, and Escape.
TEST(HelpViewer, ClosesByItsButtonAndByEscape) {
    Help help;
    help.ShowHelp(HelpCommand::Context, 0);
    HelpViewer& viewer = help.viewer();
    ASSERT_TRUE(viewer.isVisible());
    QPushButton* closeButton = nullptr;
    for (QPushButton* b : viewer.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Close"))
            closeButton = b;
    ASSERT_NE(closeButton, nullptr);
    closeButton->click();
    EXPECT_FALSE(viewer.isVisible());

    help.ShowHelp(HelpCommand::Context, 0);
    ASSERT_TRUE(viewer.isVisible());
    // Escape typed in the page or the search field, which leave it to the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(viewer.findChild<QTextBrowser*>(), &escape);
    EXPECT_FALSE(viewer.isVisible());
}

} // namespace
