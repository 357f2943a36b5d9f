#include "shell/program.h"

#include "shell/font_chain.h"
#include "shell/open_at_start.h"

Program::Program() : chain_(std::make_unique<FontChain>()) {}

Program::~Program() = default;

void Program::start(const StartOptions& options, const QString& document) {
    Main(*chain_, options);
    continueWhenEditorIsUp(*chain_->editor(), document);
}
