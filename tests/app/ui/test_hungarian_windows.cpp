// Every window in Hungarian. Each is built twice, with the English source texts
// and with the Hungarian translation installed, and every text a person reads
// (window titles, labels, buttons, group titles, tabs, menus and their actions,
// toolbar tips, tooltips, placeholders, status panels) is compared: one that
// stays English is a text the translation misses, or one shown past tr().
#include "app/services.h"
#include "app/translations.h"
#include "app/ui/help_viewer.h"
#include "concordance/ui/frm_conc.h"
#include "editor/ui/form1.h"
#include "find/ui/find_command.h"
#include "find/ui/frm_find.h"
#include "fonts/ui/frm_hu_font_maker.h"
#include "fonts/ui/frm_ru_fonts.h"
#include "info/ui/frm_tabs.h"
#include "keyboard/ui/frm_kboard.h"
#include "print/ui/frm_printer.h"
#include "support/fake_sheet_receiver.h"
#include "support/message_recorder.h"
#include "support/text_only_editor.h"
#include "translate/ui/frm_formator.h"
#include "translate/ui/frm_translator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Text {
    QString where;
    QString text;
};

void addText(QList<Text>& out, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty())
        out.append({where, text});
}

void addActions(QList<Text>& out, const QString& where, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        addText(out, where + " action", action->text());
        if (action->toolTip() != action->text())
            addText(out, where + " action tip", action->toolTip());
        if (const QMenu* menu = action->menu())
            addActions(out, where + '/' + action->text(), menu->actions());
    }
}

// The texts of a window and all its widgets, in the order they were made.
QList<Text> textsOf(QWidget& window) {
    QList<Text> out;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        const QString where = QString::fromLatin1(w->metaObject()->className()) + ' ' +
                              (w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName());
        if (w->isWindow())
            addText(out, where + " title", w->windowTitle());
        addText(out, where + " tip", w->toolTip());
        if (const auto* label = qobject_cast<QLabel*>(w))
            addText(out, where, label->text());
        else if (const auto* button = qobject_cast<QAbstractButton*>(w))
            addText(out, where, button->text());
        else if (const auto* group = qobject_cast<QGroupBox*>(w))
            addText(out, where, group->title());
        else if (const auto* line = qobject_cast<QLineEdit*>(w))
            addText(out, where + " placeholder", line->placeholderText());
        else if (const auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                addText(out, where + " tab", tabs->tabText(i));
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            addActions(out, where, bar->actions());
        else if (auto* tools = qobject_cast<QToolBar*>(w))
            addActions(out, where, tools->actions());
    }
    return out;
}

// Texts that are the same in both languages: names, units and signs.
bool sameInHungarian(const QString& text) {
    static const QStringList same = {"UTC:", " [", "]", "TALVERIN ", "Talverin", "Form1"};
    if (same.contains(text))
        return true;
    // No word in it: numbers, signs, a degree.
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// A Hungarian desktop for as long as it lives: the translation installed and
// dates and numbers in the Hungarian way.
class Hungarian {
public:
    Hungarian() {
        const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
        QLocale::setDefault(hungarian);
        language = installTranslations(*qApp, hungarian);
    }
    ~Hungarian() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }
    QString language;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// The window's texts in English and in Hungarian, made by the same steps.
std::pair<QList<Text>, QList<Text>> bothLanguages(const WindowMaker& make) {
    std::pair<QList<Text>, QList<Text>> texts;
    texts.first = textsOf(*make());
    {
        Hungarian hungarian;
        EXPECT_EQ(hungarian.language, QStringLiteral("hu"));
        texts.second = textsOf(*make());
    }
    return texts;
}

void expectAllTranslated(const WindowMaker& make) {
    const auto [english, hungarian] = bothLanguages(make);
    EXPECT_FALSE(english.isEmpty());
    ASSERT_EQ(english.size(), hungarian.size()) << "the Hungarian window has other widgets";
    for (qsizetype i = 0; i < english.size(); ++i) {
        const Text& e = english[i];
        EXPECT_FALSE(e.text == hungarian[i].text && !sameInHungarian(e.text))
            << "left in English: " << e.where.toStdString() << ": " << e.text.toStdString();
    }
}

std::unique_ptr<QWidget> editor(const Services& services, const GlyphLooks& looks) {
    auto form = std::make_unique<Form1>(services, looks);
    form->ensureLoaded();
    form->keyTextBox().setText("ab cd");
    return form;
}

TEST(HungarianWindows, EveryWindowShowsNoEnglishText) {
    testing_support::TextOnlyEditor document;
    document.box.setText("hajnal ab hajnal cd ef");
    testing_support::FakeSheetReceiver sheets(18);
    SharedFontSlot chartFont;
    const testing_support::MessageRecorder messages; // every box answered O K
    const Services& services = messages.services();
    GlyphLooks looks;
    const std::pair<const char*, WindowMaker> windows[] = {
        {"editor", [&] { return editor(services, looks); }},
        {"find",
         [&] {
             auto owner = std::make_unique<QWidget>();
             FindCommand command(document, services, owner.get());
             command.window().activate(QStringLiteral("Replace"));
             return owner;
         }},
        {"information", [&] { return std::make_unique<frmTabs>(chartFont, services); }},
        {"concordance",
         [&] {
             QPointer<frmConc> window;
             frmConc::open(window, document, chartFont, services, nullptr);
             return std::unique_ptr<QWidget>(window.data());
         }},
        {"print", [] { return std::make_unique<frmPrinter>(0, 40, 15, Beep()); }},
        {"keyboard", [] { return std::make_unique<frmKBoard>(); }},
        {"translator", [&] { return std::make_unique<frmTranslator>(document.box, services); }},
        {"formator", [] { return std::make_unique<frmFormator>(); }},
        {"runic font maker",
         [&] { return std::make_unique<frmRuFonts>(looks.runic, services, &sheets); }},
        {"Hungarian font maker",
         [&] {
             return std::make_unique<frmHuFontMaker>(looks.hungarian, looks.runic, chartFont,
                                                     services, &sheets);
         }},
        {"help", [] { return std::make_unique<HelpViewer>(); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        expectAllTranslated(make);
    }
}

// Within the menu bar and within each menu, no two Hungarian captions share their
// access key, and every caption has one.
void expectDistinctAccessKeys(const QString& where, const QList<QAction*>& actions) {
    QHash<QChar, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text();
        const qsizetype amp = caption.indexOf(u'&');
        EXPECT_TRUE(amp >= 0 && amp + 1 < caption.size())
            << where.toStdString() << ": no access key in " << caption.toStdString();
        if (amp >= 0 && amp + 1 < caption.size()) {
            const QChar key = caption[amp + 1].toLower();
            EXPECT_FALSE(taken.contains(key))
                << where.toStdString() << ": " << caption.toStdString() << " and "
                << taken.value(key).toStdString() << " share " << QString(key).toStdString();
            taken.insert(key, caption);
        }
        if (const QMenu* menu = action->menu())
            expectDistinctAccessKeys(caption, menu->actions());
    }
}

TEST(HungarianWindows, MenuAccessKeysDoNotClash) {
    Hungarian hungarian;
    const Services services{};
    const GlyphLooks looks;
    const std::unique_ptr<QWidget> form = editor(services, looks);
    expectDistinctAccessKeys(QStringLiteral("menu bar"),
                             static_cast<Form1&>(*form).menuBar()->actions());
}

// The user's languages in their order: the first that is English or carried wins.
TEST(Translations, ChosenLanguageFollowsThePreferenceOrder) {
    const struct {
        QStringList uiLanguages;
        QString chosen;
    } cases[] = {
        {{"hu-HU"}, "hu"},
        {{"hu"}, "hu"},
        // German is not carried: the next one.
        {{"de-DE", "hu-HU"}, "hu"},
        // English first keeps the source texts.
        {{"en-US", "hu-HU"}, ""},
        {{"en_GB"}, ""},
        {{"C"}, ""},
        {{"fr-FR", "de-DE"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(u',').toStdString());
        EXPECT_EQ(chosenLanguage(c.uiLanguages, {QStringLiteral("hu")}), c.chosen);
    }
}

TEST(Translations, EnglishLocaleKeepsTheSourceTexts) {
    EXPECT_EQ(installTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString());
    EXPECT_EQ(QCoreApplication::translate("Form1", "&File"), QStringLiteral("&File"));
    {
        Hungarian hungarian;
        EXPECT_EQ(QCoreApplication::translate("Form1", "&File"), QStringLiteral("&Fájl"));
        // Qt's own buttons come from Debian's translations.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Igen"));
    }
    EXPECT_EQ(QCoreApplication::translate("Form1", "&File"), QStringLiteral("&File"));
}

} // namespace
