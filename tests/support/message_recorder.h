#pragma once

#include "app/services.h"

#include <QMessageBox>
#include <QString>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// For window tests: message boxes answered by the test instead of a person.
namespace testing_support {

// One message box as the program asked it.
struct AskedMessage {
    QString text;
    QString title;
    int buttons;
    int icon;
};

// Answers the message boxes of the windows it is handed to (through services())
// and records them: with the queued answers first, then with the default answer
// (or, when there is none, a test failure for the unexpected box). Outlives those
// windows.
class MessageRecorder {
public:
    // `beep`: the beep of the services (silent when empty).
    explicit MessageRecorder(std::optional<int> defaultAnswer = int(QMessageBox::Ok),
                             Beep beep = {})
        : defaultAnswer(defaultAnswer) {
        services_.beep = std::move(beep);
        services_.answerMessage = [this](const QString& text, const QString& title, int buttons,
                                         int icon) {
            asked.push_back({text, title, buttons, icon});
            if (!answers.empty()) {
                const int answer = answers.front();
                answers.pop_front();
                return answer;
            }
            if (!this->defaultAnswer) {
                ADD_FAILURE() << "unexpected message: " << text.toStdString();
                return int(QMessageBox::Ok);
            }
            return *this->defaultAnswer;
        };
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const Services& services() const { return services_; }
    // The same, with `help` (which outlives the windows) for their help calls.
    Services servicesWithHelp(Help& help) const {
        Services withHelp = services_;
        withHelp.help = &help;
        return withHelp;
    }

    std::vector<AskedMessage> asked;
    std::deque<int> answers;
    std::optional<int> defaultAnswer;

private:
    Services services_;
};

} // namespace testing_support
