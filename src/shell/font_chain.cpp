#include "shell/font_chain.h"

#include "concordance/ui/frm_conc.h"
#include "editor/ui/form1.h"
#include "find/ui/find_command.h"
#include "fonts/ui/frm_hu_font_maker.h"
#include "fonts/ui/frm_ru_fonts.h"
#include "info/ui/frm_tabs.h"
#include "keyboard/ui/frm_kboard.h"
#include "print/ui/print_command.h"
#include "translate/ui/frm_translator.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// Closing a font maker from its title bar is taken as its OK, so the chain always
// leads back to the editor and the program never runs on without a window.
template <typename Maker> class CloseIsOk : public QObject {
public:
    explicit CloseIsOk(Maker* maker) : QObject(maker), maker_(maker) {
        maker->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == maker_ && event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            maker_->DoIt();
            return true;
        }
        return false;
    }

private:
    Maker* maker_;
};

} // namespace

FontChain::FontChain(const Services& services) : services_(services) {}
FontChain::~FontChain() {
    // The font makers are windows of their own, not the editor's children.
    delete runic_;
    delete hungarian_;
}

void FontChain::makeEditor() {
    if (editor_)
        return;
    editor_ = std::make_unique<Form1>(services_, looks_);
    editor_->openWindow = [this](Command c) { return openWindow(c); };
}

void FontChain::startUp(const std::function<void()>& afterRunicSheets) {
    makeEditor();
    looks_.runic = RunicLook{}; // black on white, 274-twip cells, weight 1

    startingUp_ = true;
    openRunicMaker();
    QApplication::processEvents();
    runic_->AcceptIt();
    QApplication::processEvents();
    runic_->DoIt(); // its OK opens the Hungarian font maker
    QApplication::processEvents();

    looks_.hungarian = HungarianLook{}; // the first font, navy on white
    if (afterRunicSheets)
        afterRunicSheets();
    hungarian_->MatrixMaker();
    QApplication::processEvents();
    hungarian_->DoIt(); // its OK shows the editor
    QApplication::processEvents();
    startingUp_ = false;
}

void FontChain::rerunFonts() {
    makeEditor();
    openRunicMaker();
}

void FontChain::openRunicMaker() {
    if (runic_)
        runic_->deleteLater();
    runic_ = new frmRuFonts(looks_.runic, services_, editor_.get());
    new CloseIsOk<frmRuFonts>(runic_);
    QObject::connect(runic_, &frmRuFonts::accepted, runic_, [this] {
        runic_->deleteLater();
        openHungarianMaker();
    });
    runic_->show();
}

void FontChain::openHungarianMaker() {
    if (hungarian_)
        hungarian_->deleteLater();
    hungarian_ =
        new frmHuFontMaker(looks_.hungarian, looks_.runic, chartFont_, services_, editor_.get());
    new CloseIsOk<frmHuFontMaker>(hungarian_);
    QObject::connect(hungarian_, &frmHuFontMaker::accepted, hungarian_,
                     [this] { hungarian_->deleteLater(); });
    hungarian_->show();
    // At start-up the Hungarian maker is driven by the start routine itself.
    if (!startingUp_)
        hungarian_->MatrixMaker();
}

bool FontChain::openWindow(Command command) {
    switch (command) {
    case Command::Translate:
        return runTranslator(editor_.get(), editor_->keyTextBox(), services_, editor_->statusBar());
    case Command::Fonts:
        rerunFonts();
        break;
    case Command::Print:
        PrintCommand(*editor_, services_, editor_.get()).run();
        break;
    case Command::Find:
    case Command::FindNext:
    case Command::FindPrevious:
    case Command::Count:
    case Command::Replace:
    case Command::ReplaceNext:
        if (!find_)
            find_ = std::make_unique<FindCommand>(*editor_, services_, editor_.get());
        find_->run(command);
        break;
    case Command::Concordance:
        frmConc::open(concordance_, *editor_, chartFont_, services_, editor_.get());
        break;
    case Command::KeyBoard: {
        frmKBoard keyboard(editor_.get());
        keyboard.exec();
        break;
    }
    default:
        openInfoWindow(info_, command, editor_.get(), chartFont_, services_);
        break;
    }
    return false;
}
