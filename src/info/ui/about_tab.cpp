/*
 * Builds the About page from two large labels and a row of four buttons, placed in twips measured
 * from the top of the tab strip. The constructor does all the work, and the page keeps the empty
 * default set-up. O K passes its click on as closeRequested, which the window turns into a close.
 * Help goes to the help object, and the two remaining buttons share one handler that shows a
 * message box.
 */
#include "info/ui/about_tab.h"

#include "app/services.h"
#include "app/ui/help.h"
#include "app/ui/message_box.h"
#include "info/ui/info_widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Word wrap lets a text wider than the label break into lines; the constructor then grows the
// title's height to fit them.
QLabel* titleLabel(QWidget* parent, const QString& text, int y, int width, int height,
                   double points) {
    QLabel* label = makeLabel(parent, text, 1680, y - PageTopTwips, width, height,
                              QColor(0, 0, 192), QColor(255, 255, 192), true, Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutTab::AboutTab(const Services& services, QWidget* parent) : InfoTab(parent) {
    title = titleLabel(this, QStringLiteral("TALVERIN "), 2280, 5430, 495, 18);
    // The title's height follows its text.
    title->resize(title->width(), std::max(title->height(), title->heightForWidth(title->width())));
    version = titleLabel(
        this, QCoreApplication::translate("frmTabs", "Version %1").arg(QStringLiteral("1.4.1")),
        2760, 5415, 615, 13.5);

    // The button row stands 180 twips down the page (1560 - 1380).
    const int y = 1560 - PageTopTwips;
    QPushButton* ok =
        makeButton(this, QCoreApplication::translate("frmTabs", "O K"),
                   QCoreApplication::translate("frmTabs", "Continue on"), 240, y, 1335, 375);
    connect(ok, &QPushButton::clicked, this, &InfoTab::closeRequested);
    // Holds `services` by reference and runs on a later click, so the services must outlive the
    // tab.
    const auto suspended = [this, &services] {
        showMessage(services, window(), QCoreApplication::translate("frmTabs", "Suspended"),
                    QCoreApplication::translate("frmTabs", "EDITOR"));
    };
    QPushButton* web = makeButton(
        this, QCoreApplication::translate("frmTabs", "Check Upgrade"),
        QCoreApplication::translate("frmTabs", "Check latest upgrade on Web"), 1800, y, 1335, 375);
    connect(web, &QPushButton::clicked, this, suspended);
    QPushButton* mail = makeButton(
        this, QCoreApplication::translate("frmTabs", "Send E-Mail"),
        QCoreApplication::translate("frmTabs", "Send an E-mail through Web"), 3480, y, 1335, 375);
    connect(mail, &QPushButton::clicked, this, suspended);
    QPushButton* helpButton =
        makeButton(this, QCoreApplication::translate("frmTabs", "Help"),
                   QCoreApplication::translate("frmTabs", "Show help"), 5160, y, 1335, 375);
    // Copies the help pointer alone; a null one makes the click do nothing.
    connect(helpButton, &QPushButton::clicked, this, [help = services.help] {
        if (help)
            help->ShowHelpPopup(160);
    });
}
