#pragma once
// Message boxes, modal windows and what follows them. Every one of them goes
// through here, so that a test can answer a message box or act on a window
// as it opens. Nothing here waits: a box or window opens and returns at
// once; what follows its answer runs when it is answered, from the one event
// loop of the program.
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace zw::modal {

enum class Answer { Ok, Yes, No };
enum class Kind { Plain, Information, Question };

struct Request {
  Kind kind = Kind::Plain;
  QString text;
  std::optional<QPoint> position;  // top-left corner on the screen, if fixed
  QWidget* parent = nullptr;       // the window the box belongs to
  // The button Enter presses in a question.
  Answer defaultAnswer = Answer::Yes;
};

// With a handler set, no box is shown: the handler gives the answer at once,
// and what follows the box runs before the call that opened it returns. A
// handler that gives no answer keeps the box open until answer() or
// closeMessages() closes it.
using MessageHandler = std::function<std::optional<Answer>(const Request&)>;
void setMessageHandler(MessageHandler handler);

// A box with one OK button; `then` runs once it is closed.
void message(QWidget* parent, const QString& text, std::function<void()> then = {});
// An information box with one OK button whose top-left corner is at pos.
void information(QWidget* parent, const QString& text, QPoint pos, std::function<void()> then = {});
// A question with the buttons "Ja" and "Nein" (in English "Yes" and "No");
// Enter gives `defaultAnswer`. `then` gets the answer; closing the box
// otherwise answers "Nein".
void question(QWidget* parent, const QString& text, std::function<void(Answer)> then,
              Answer defaultAnswer = Answer::Yes);
// Closes every open box that shows text, as if its button had been pressed
// (a box that is no longer true); a question is answered "Nein".
void closeMessages(const QString& text);
// Answers the open box that shows text (a box a test's handler kept open).
void answer(const QString& text, Answer a);
// A box showing text is open.
bool messageOpen(const QString& text);

// The file a document is saved to, asked for in a save dialog; `then` gets
// it, or an empty text when the dialog is cancelled. With a handler set, no
// dialog is shown: the handler gets the caption and the suggested path and
// gives the answer.
using SaveFileHandler = std::function<QString(const QString& caption, const QString& suggestion)>;
void setSaveFileHandler(SaveFileHandler handler);
void saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                  const QString& filter, std::function<void(const QString&)> then);

// Called (queued, once the window is up) each time a window, box or dialog
// opens here.
using WindowHook = std::function<void(QWidget*)>;
void setWindowHook(WindowHook hook);

// Shows w application-modal and returns at once; the window reports its
// closing itself (its hide or close, or its own signal).
void show(QWidget* w);

// Calls f outside the current event (queued), at most once while pending.
class Deferred {
 public:
  explicit Deferred(std::function<void()> f) : f_(std::move(f)) {}
  void schedule(QObject* context);

 private:
  std::function<void()> f_;
  bool pending_ = false;
};

// Calls f (queued, never inside a paint event) whenever the top-level window
// of w becomes exposed: when it is shown and when it is uncovered.
void onExposed(QWidget* w, std::function<void()> f);

// Calls f once, queued, when w has been hidden and stays hidden.
void afterHidden(QWidget* w, std::function<void()> f);

}  // namespace zw::modal
