#pragma once

#include "app/app_state.h"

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

// Answers the program's message boxes while it lives and records them: with the
// queued answers first, then with the default answer (or, when there is none, a
// test failure for the unexpected box).
class MessageRecorder {
public:
    explicit MessageRecorder(std::optional<int> defaultAnswer = int(QMessageBox::Ok))
        : defaultAnswer(defaultAnswer) {
        appState().MessageAnswerer = [this](const QString& text, const QString& title, int buttons,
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
    ~MessageRecorder() { appState().MessageAnswerer = nullptr; }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<AskedMessage> asked;
    std::deque<int> answers;
    std::optional<int> defaultAnswer;
};

} // namespace testing_support
