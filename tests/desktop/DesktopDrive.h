// Drives the started program a little on a real window system, as a user
// would: dismiss the splash, select a device, step a setting, zoom, scroll the study list and
// grow the window, open and cancel a dialog, preview the print, then close
// the main window. Each step waits for the event loop, so every paint the
// step causes has run before the next; a crash or a hang shows as the
// program's end. Modal windows are answered when they appear: the save
// prompt of the close with No, every dialog the steps open with Escape, and
// any other message is a failure (a start-up notice on a screen that is big
// enough, for one).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class CMainFrame;
class CSelvaneApp;
class CStudyChild;
class QWidget;

class CDesktopDrive : public QObject {
public:
    // study: the file the program was asked to open.
    explicit CDesktopDrive(QString study);

    // Runs the steps once the program has started.
    void Start(CSelvaneApp& app);
    // What went wrong, in order; empty when every step did what it should.
    const QStringList& Failures() const { return m_failures; }

private:
    void RunNextStep();
    void AnswerModalWindow();
    void Fail(const QString& what);

    CStudyChild* ActiveStudy() const;
    void DismissTheSplash();
    void CheckTheStudyOpened();
    void SelectNextDevice();
    void StepASetting();
    void Zoom();
    void GrowTheWindowAtTheListsEnd();
    void OpenAndCancelDisplayParameters();
    void PreviewThePrint();
    void CloseTheWindow();
    void Trigger(int command);

    QString m_study;
    CSelvaneApp* m_app = nullptr;
    std::vector<std::function<void()>> m_steps;
    size_t m_nextStep = 0;
    QTimer m_stepTimer;
    QTimer m_modalWatch;
    int m_dialogsCancelled = 0;
    int m_savePrompts = 0;
    QStringList m_failures;
};
