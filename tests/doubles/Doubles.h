#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/HelpViewer.h"
#include "platform/Notifier.h"
#include "platform/PhoneHandover.h"
#include "platform/Printer.h"
#include "platform/SecretStore.h"
#include "platform/SerialPort.h"
#include "platform/Settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace ves::test {

class MemoryClipboard : public Clipboard {
public:
    void clear() override
    {
        m_text.clear();
        ++clears;
    }
    void setText(const QString& text) override { m_text = text; }
    QString text() const override { return m_text; }
    int clears = 0;

private:
    QString m_text;
};

// Records every job as the list of lines that print line was given (each text whole, with
// its CR LF pairs and TABs). A job ends with endDocument(). Can be made to fail.
class RecordingPrinter : public Printer {
public:
    void useFont(Font font) override { pendingFont = font; }
    bool printLine(const QString& text) override;
    bool endDocument() override;
    bool printWindowImage(QWidget& window) override;
    QString lastError() const override { return m_error; }

    std::vector<QStringList> jobs; // finished jobs
    std::vector<Font> jobFonts;    // the font of each finished job
    QStringList pending;           // lines not yet ended
    Font pendingFont = Font::Default;
    int windowImages = 0;
    bool failing = false; // every operation fails, as with no printer

private:
    QString m_error;
};

class MemorySettings : public Settings {
public:
    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) const override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;
    QHash<QString, QString> values; // "application|section|key" -> value

    static QString keyOf(const QString& application, const QString& section, const QString& key)
    {
        return application + u'|' + section + u'|' + key;
    }
};

class FakeClock : public Clock {
public:
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& moment) { m_now = moment; }
    void advanceSeconds(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now{QDate(1996, 12, 15), QTime(9, 4, 33)};
};

class FakeHelpViewer : public HelpViewer {
public:
    void setHelpFile(const QString& fileName) override { m_file = fileName; }
    QString helpFile() const override { return m_file; }
    void showContents() override { ++shown; }
    int shown = 0;

private:
    QString m_file;
};

// The desktop's phone program: records each tel: link handed over; `takes` says whether a
// program is there to take it.
class RecordingPhoneHandover : public PhoneHandover {
public:
    bool handOver(const QUrl& telLink) override
    {
        links.push_back(telLink);
        // What the user does while the desktop answers (a second click on Dial).
        if (const std::function<void()> meanwhile = std::exchange(whileHandingOver, nullptr))
            meanwhile();
        return takes;
    }
    bool takes = true;
    std::vector<QUrl> links;
    std::function<void()> whileHandingOver; // runs once, inside the next handover
};

// The file dialogs: each question takes the next scripted answer (an empty text = Cancel) and
// records its title; a question with no answer left fails the test by giving an empty text and
// counting it in `unanswered`.
class ScriptedFileChooser : public FileChooser {
public:
    QString fileToOpen(const QString& title, const QString&) override { return next(title); }
    QString fileToSave(const QString& title, const QString& suggestedName, const QString&) override
    {
        suggestedNames.push_back(suggestedName);
        return next(title);
    }
    std::vector<QString> answers; // taken from the front
    std::vector<QString> titles;
    std::vector<QString> suggestedNames;
    int unanswered = 0;

private:
    QString next(const QString& title)
    {
        titles.push_back(title);
        if (answers.empty()) {
            ++unanswered;
            return {};
        }
        QString answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// The desktop's notification service: keeps each notice with its activation, in the order they
// came; the test plays the user's click on a notice by running its activation.
class RecordingNotifier : public Notifier {
public:
    void notify(const Notice& notice, Activated activated) override
    {
        notices.push_back(notice);
        activations.push_back(std::move(activated));
    }
    std::vector<Notice> notices;
    std::vector<Activated> activations;
};

// A serial port with no device behind it: every open fails. Windows that do not dial get this.
class AbsentSerialPort : public SerialPort {
public:
    bool setPortNumber(int number) override
    {
        if (number < 1)
            return false;
        m_number = number;
        return true;
    }
    int portNumber() const override { return m_number; }
    bool open() override { return false; }
    bool isOpen() const override { return false; }
    void clearInput() override {}
    int bytesWaiting() override { return 0; }
    QByteArray readAll() override { return {}; }
    bool write(const QByteArray&) override { return false; }
    void close() override {}
    void waitForInput(int) override {}
    QString errorText() const override { return QStringLiteral("No such device"); }

private:
    int m_number = 1;
};

// The desktop's secret store in memory; `available` false plays a desktop without one.
class MemorySecretStore : public SecretStore {
public:
    Answer read(const QString& key) override
    {
        if (!available)
            return {Status::Unavailable, {}, QStringLiteral("No secret store")};
        const auto found = secrets.constFind(key);
        return found == secrets.cend() ? Answer{Status::NotFound, {}, {}} : Answer{Status::Ok, *found, {}};
    }
    Answer write(const QString& key, const QString& secret) override
    {
        if (!available)
            return {Status::Unavailable, {}, QStringLiteral("No secret store")};
        secrets.insert(key, secret);
        return {Status::Ok, {}, {}};
    }
    Answer remove(const QString& key) override
    {
        if (!available)
            return {Status::Unavailable, {}, QStringLiteral("No secret store")};
        secrets.remove(key);
        return {Status::Ok, {}, {}};
    }
    bool available = true;
    QHash<QString, QString> secrets;
};

} // namespace ves::test
