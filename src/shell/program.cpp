/*
 * Starts the program in a fixed order: the first-paint report is made first if asked for, then the
 * start routine runs the font chain, and last the command-line document is handed on with the
 * report's callback.
 */
#include "shell/program.h"

#include "shell/first_paint_report.h"
#include "shell/font_chain.h"
#include "shell/open_at_start.h"

#include <QApplication>

Program::Program()
    : services_{[] { QApplication::beep(); }, {}, {}, &help_},
      chain_(std::make_unique<FontChain>(services_)) {}

Program::~Program() = default;

void Program::start(const StartOptions& options, const QString& document) {
    firstPaint_ = FirstPaintReport::makeIfAsked();
    Main(*chain_, options);
    std::function<void()> done;
    if (firstPaint_)
        done = [this, given = !document.isEmpty()] { firstPaint_->documentIn(given); };
    continueWhenEditorIsUp(*chain_->editor(), document, services_, std::move(done));
}
