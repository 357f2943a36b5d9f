#include "shell/program.h"

#include "shell/font_chain.h"
#include "shell/open_at_start.h"

#include <QApplication>

Program::Program()
    : services_{[] { QApplication::beep(); }, {}, {}, &help_},
      chain_(std::make_unique<FontChain>(services_)) {}

Program::~Program() = default;

void Program::start(const StartOptions& options, const QString& document) {
    Main(*chain_, options);
    continueWhenEditorIsUp(*chain_->editor(), document, services_);
}
