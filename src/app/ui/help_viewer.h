#pragma once

#include <QList>
#include <QWidget>

class QTextBrowser;
class QLineEdit;
class QListWidget;

// The program's help window: HTML pages from the resources, with a keyword index.
// Windows reach it through the Help they are handed (help.h), whose ShowHelp,
// ShowHelpPopup and ForceHelpFile send it the help commands of app/help_topics.h.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Carries out one help command; returns false for an unknown one.
    bool call(int command, long long data);

    // Every call received, oldest first (what tests check).
    struct Call {
        int command;
        long long data;
    };
    const QList<Call>& calls() const { return calls_; }
    QString currentUrl() const;
    bool indexShown() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showUrl(const QString& url);
    void showIndex();
    void fillIndex(const QString& text);

    QTextBrowser* browser_;
    QWidget* indexPane_;
    QLineEdit* searchField_;
    QListWidget* keywordList_;
    QList<Call> calls_;
};
