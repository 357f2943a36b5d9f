#include "shell/start_routine.h"

#include "shell/font_chain.h"
#include "splash/ui/frm_fader.h"

#include <QApplication>
#include <memory>

void Main(FontChain& chain, const StartOptions& options) {
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The splash plays to its end (about 2.5 s, or until a key or a click) and
    // stays on top while the runic sheets are built.
    std::unique_ptr<frmFader> splash;
    if (options.splash) {
        splash = std::make_unique<frmFader>();
        splash->playToEnd();
    }
    chain.startUp([&splash] {
        if (splash)
            splash->close();
        splash.reset();
    });
    QApplication::restoreOverrideCursor();
}
