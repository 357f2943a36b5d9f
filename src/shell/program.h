#pragma once

#include "app/services.h"
#include "app/ui/help.h"
#include "shell/start_routine.h"

#include <QString>
#include <memory>

class FirstPaintReport;
class FontChain;

// The running program's objects, made at its start by the entry point and gone
// at its end, while the application object still stands: the help viewer, the
// services every window is handed (the system's beep, a person at the message
// boxes, that help) and the font-maker chain, with the editor it leads to and every
// window opened over it.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start routine; once the editor is up, the recovery copy and the document
    // named on the command line (empty for none).
    void start(const StartOptions& options, const QString& document);

    FontChain& chain() { return *chain_; }

private:
    Help help_;         // first, so that it outlives the services and every window
    Services services_; // before the chain, so that it outlives every window
    std::unique_ptr<FontChain> chain_;
    std::unique_ptr<FirstPaintReport> firstPaint_; // only when asked for (its header)
};
