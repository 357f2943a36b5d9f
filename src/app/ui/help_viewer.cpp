/*
 * A window that shows help pages in a text browser, with a keyword index that can be opened beside
 * it. Commands from outside come in through call(), which records them and then goes to the same
 * showUrl() and showIndex() that the buttons and the keyword list use. The browser's source
 * doubles as state: while it is empty no page has been chosen, and the contents page is loaded.
 */
#include "app/ui/help_viewer.h"

#include "app/help_topics.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Talverin Help"));
    resize(720, 560);

    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);

    indexPane_ = new QWidget(this);
    searchField_ = new QLineEdit(indexPane_);
    searchField_->setPlaceholderText(tr("Type a keyword"));
    keywordList_ = new QListWidget(indexPane_);
    auto* indexLayout = new QVBoxLayout(indexPane_);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(new QLabel(tr("Search for:"), indexPane_));
    indexLayout->addWidget(searchField_);
    indexLayout->addWidget(keywordList_);
    indexPane_->setFixedWidth(220);
    // Hidden explicitly, so that showing the window does not bring the index up with it;
    // showIndex() reveals it, and nothing here hides it again.
    indexPane_->hide();

    auto* back = new QPushButton(tr("Back"), this);
    auto* contents = new QPushButton(tr("Contents"), this);
    auto* search = new QPushButton(tr("Search"), this);
    // The window closes from within too, not only from a title bar the desktop may
    // not draw: its Close button or Escape.
    auto* closeButton = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(search);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* panes = new QHBoxLayout;
    panes->addWidget(indexPane_);
    panes->addWidget(browser_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(panes, 1);

    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(contents, &QPushButton::clicked, this, [this] { showUrl(helpContentsUrl()); });
    connect(search, &QPushButton::clicked, this, &HelpViewer::showIndex);
    connect(searchField_, &QLineEdit::textChanged, this, &HelpViewer::fillIndex);
    // Activation covers the keyboard, and the click below a single mouse click on desktops where
    // items activate on a double click. Both read the address that fillIndex() stored in the item.
    connect(keywordList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showUrl(item->data(Qt::UserRole).toString()); });
    connect(keywordList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showUrl(item->data(Qt::UserRole).toString()); });
    // The search field starts empty and has sent no textChanged yet, so the first list is filled
    // by hand.
    fillIndex(QString());
}

bool HelpViewer::call(int command, long long data) {
    // Recorded before the switch, so a command that is unknown and returns false is in the list
    // too.
    calls_.append({command, data});
    switch (command) {
    case HelpCommand::ForceFile:
        // A page the user has already reached is kept; only a viewer without one is sent to the
        // contents. The window is not shown here.
        if (browser_->source().isEmpty())
            browser_->setSource(QUrl(helpContentsUrl()));
        return true;
    case HelpCommand::Context:
    // A popup topic opens in the main window, just as an ordinary context does.
    case HelpCommand::ContextPopup:
        showUrl(helpUrlForContext(data));
        return true;
    case HelpCommand::PartialKey:
        showIndex();
        return true;
    case HelpCommand::HelpOnHelp:
        showUrl(helpUsingHelpUrl());
        return true;
    case HelpCommand::Quit:
        close();
        return true;
    default:
        return false;
    }
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier held goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpViewer::currentUrl() const {
    return browser_->source().toString();
}

bool HelpViewer::indexShown() const {
    // Asks about the pane relative to this window, so the answer is true once the index is opened
    // even while the window itself is hidden.
    return indexPane_->isVisibleTo(this);
}

void HelpViewer::showUrl(const QString& url) {
    browser_->setSource(QUrl(url));
    show();
    raise();
    activateWindow();
}

void HelpViewer::showIndex() {
    indexPane_->show();
    if (browser_->source().isEmpty())
        browser_->setSource(QUrl(helpContentsUrl()));
    show();
    raise();
    searchField_->setFocus();
}

void HelpViewer::fillIndex(const QString& text) {
    keywordList_->clear();
    for (const HelpKeyword& k : findHelpKeywords(text)) {
        // Passing the list as parent both appends the item and hands it over; the clear() above
        // deletes the items of the previous search.
        auto* item = new QListWidgetItem(k.keyword, keywordList_);
        item->setData(Qt::UserRole, k.url);
    }
}
