#pragma once
// Message boxes, modal windows and waits. Every one of them goes through
// here, so that a test can answer a message box or act inside a modal window.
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
  Answer standard = Answer::Yes;   // a question's button that Enter presses
};

// With a handler set, no box is shown: the handler gives the answer.
using MessageHandler = std::function<Answer(const Request&)>;
void setMessageHandler(MessageHandler handler);

// Plain box with one OK button.
Answer message(QWidget* parent, const QString& text);
// Information box with one OK button whose top-left corner is at pos.
Answer information(QWidget* parent, const QString& text, QPoint pos);
// Confirmation with the buttons "Ja" and "Nein" (in English "Yes" and "No").
Answer question(QWidget* parent, const QString& text);
// The same with the button that Enter presses chosen ("Nein" for a question
// whose "Ja" loses something).
Answer question(QWidget* parent, const QString& text, Answer standard);
// Closes every open box that shows text, as if its button had been pressed
// (a box that is no longer true). A test's handler that keeps a box open
// asks messageClosed for the request it answers.
void closeMessages(const QString& text);
bool messageClosed(const Request& req);

// The file a document is saved to, asked for in a save dialog; empty when
// the dialog is cancelled. With a handler set, no dialog is shown: the
// handler gets the caption and the suggested path and gives the answer.
using SaveFileHandler = std::function<QString(const QString& caption, const QString& suggestion)>;
void setSaveFileHandler(SaveFileHandler handler);
QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                     const QString& filter);

// Called, from inside the window's loop, each time a window is shown by run().
using WindowHook = std::function<void(QWidget*)>;
void setWindowHook(WindowHook hook);

// Shows w application-modal and dispatches events until it is hidden.
// onShown runs first inside the window's loop (the window's activation).
void run(QWidget* w, const std::function<void()>& onShown = {});
// Dispatches all events until done() holds.
void waitUntil(const std::function<bool()>& done);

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

}  // namespace zw::modal
