/*
 * Opens message boxes, save dialogs and modal windows without waiting, and runs a stored callback
 * once a box or dialog is answered. An open box is an entry in g_offen; the user's click, a
 * handler's answer, answer() and closeMessages() all end in beenden, which removes the entry and
 * then calls what follows. Separate event filters notice when a window is exposed or hidden and
 * defer their callbacks to the event loop, so that these run outside the event. The handlers, the
 * hook and the list are globals without a lock, so they belong to one thread.
 */
#include "platform/modal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace zw::modal {

namespace {

MessageHandler g_handler;
WindowHook g_hook;
SaveFileHandler g_saveFile;

// A box open now (shown, or kept open by a test's handler).
struct OffeneBox {
  Request req;
  QPointer<QMessageBox> box;  // none while a handler keeps it open
  std::function<void(Answer)> then;
};
std::vector<std::shared_ptr<OffeneBox>> g_offen;

// The box is answered: it leaves the list, closes, and what follows it runs.
void beenden(const std::shared_ptr<OffeneBox>& o, Answer a) {
  // o must not refer to an element of g_offen itself, since the erase would move or destroy it;
  // the callers pass a pointer of their own. The entry goes first, so a second answer, even from
  // within the callback, finds nothing and does nothing.
  const auto it = std::find(g_offen.begin(), g_offen.end(), o);
  if (it == g_offen.end()) return;  // answered already
  g_offen.erase(it);
  if (QMessageBox* box = o->box) {
    // Without its connections, neither hiding nor deleting the box can report back here.
    QObject::disconnect(box, nullptr, nullptr, nullptr);
    box->hide();
    box->deleteLater();
  }
  if (auto then = std::move(o->then)) then(a);
}

// The test's hook sees a window as it opens.
void zeigeHaken(QWidget* w) {
  if (!g_hook) return;
  QPointer<QWidget> fenster(w);
  WindowHook hook = g_hook;
  // The window is the timer's context, so its destruction drops the call; a window hidden again by
  // then is not reported.
  QTimer::singleShot(0, w, [hook, fenster] {
    if (fenster && fenster->isVisible()) hook(fenster);
  });
}

Answer schliessAntwort(const Request& req) {
  return req.kind == Kind::Question ? Answer::No : Answer::Ok;
}

void showBox(Request req, std::function<void(Answer)> then) {
  auto o = std::make_shared<OffeneBox>();
  o->req = std::move(req);
  o->then = std::move(then);
  // Listed before the handler runs: beenden ignores a box that is not in the list, and messageOpen
  // already sees this one.
  g_offen.push_back(o);
  if (g_handler) {
    if (const std::optional<Answer> a = g_handler(o->req)) beenden(o, *a);
    return;
  }
  auto* box = new QMessageBox(o->req.parent);
  o->box = box;
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The program's name, in every language.
  box->setWindowTitle(QStringLiteral("Zahlenwabe"));
  box->setText(o->req.text);
  QPushButton* ja = nullptr;
  if (o->req.kind == Kind::Question) {
    box->setIcon(QMessageBox::Question);
    ja = box->addButton(QCoreApplication::translate("Meldung", "&Ja"), QMessageBox::YesRole);
    QPushButton* nein =
        box->addButton(QCoreApplication::translate("Meldung", "&Nein"), QMessageBox::NoRole);
    box->setDefaultButton(o->req.defaultAnswer == Answer::No ? nein : ja);
    box->setEscapeButton(nein);
  } else {
    box->setIcon(o->req.kind == Kind::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    box->addButton(QCoreApplication::translate("Meldung", "OK"), QMessageBox::AcceptRole);
  }
  if (o->req.position) {
    box->ensurePolished();
    box->adjustSize();
    box->move(*o->req.position);
  }
  std::weak_ptr<OffeneBox> schwach = o;
  // Only the first button gives Yes, so Escape or closing the box gives No. The weak pointer finds
  // nothing once the box is answered and its entry released.
  QObject::connect(box, &QMessageBox::finished, box, [schwach, box, ja] {
    if (auto offen = schwach.lock()) {
      const bool fragen = offen->req.kind == Kind::Question;
      beenden(offen, !fragen ? Answer::Ok : box->clickedButton() == ja ? Answer::Yes : Answer::No);
    }
  });
  // Its parent closing takes the box with it: it counts as closed.
  QObject::connect(box, &QObject::destroyed, [schwach] {
    if (auto offen = schwach.lock()) {
      offen->box = nullptr;
      std::erase(g_offen, offen);
    }
  });
  box->setWindowModality(o->req.parent ? Qt::WindowModal : Qt::ApplicationModal);
  box->open();
  zeigeHaken(box);
}

class ExposeFilter : public QObject {
 public:
  ExposeFilter(QObject* parent, std::function<void()> f)
      : QObject(parent), deferred_(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose) {
      auto* w = qobject_cast<QWindow*>(o);
      // An expose event also comes when a window stops being exposed, hence the test. The filter
      // is the context and also owns deferred_, so a queued call cannot outlive it.
      if (w && w->isExposed()) deferred_.schedule(this);
    }
    return false;
  }

 private:
  Deferred deferred_;
};

// A child of the window, so it dies with it; if the window is destroyed before the queued check
// runs, f is not called.
class HideFilter : public QObject {
 public:
  HideFilter(QWidget* w, std::function<void()> f) : QObject(w), w_(w), f_(std::move(f)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::Hide && !armed_) {
      armed_ = true;
      QTimer::singleShot(0, this, [this] {
        armed_ = false;
        // Shown again in the meantime: the filter stays and waits for the next hide.
        if (w_->isVisible()) return;
        w_->removeEventFilter(this);
        // f is taken out first because it may delete the window, and this filter with it.
        auto f = std::move(f_);
        deleteLater();
        if (f) f();
      });
    }
    return false;
  }

 private:
  QWidget* w_;
  std::function<void()> f_;
  bool armed_ = false;
};

}  // namespace

void closeMessages(const QString& text) {
  // A copy, because beenden changes g_offen and a callback may open further boxes, which this loop
  // leaves alone.
  const auto offen = g_offen;
  for (const auto& o : offen)
    if (o->req.text == text) beenden(o, schliessAntwort(o->req));
}

void answer(const QString& text, Answer a) {
  const auto offen = g_offen;
  for (const auto& o : offen)
    if (o->req.text == text) {
      beenden(o, a);
      return;
    }
}

bool messageOpen(const QString& text) {
  for (const auto& o : g_offen)
    if (o->req.text == text) return true;
  return false;
}

void setMessageHandler(MessageHandler handler) {
  g_handler = std::move(handler);
}
void setWindowHook(WindowHook hook) {
  g_hook = std::move(hook);
}

void setSaveFileHandler(SaveFileHandler handler) {
  g_saveFile = std::move(handler);
}

void saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                  const QString& filter, std::function<void(const QString&)> then) {
  if (g_saveFile) {
    const QString chosen = g_saveFile(caption, suggestion);
    if (then) then(chosen);
    return;
  }
  auto* dialog = new QFileDialog(parent, caption, suggestion, filter);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // Shared by both connections: fileSelected fills it and finished reads it, so the selection has
  // to be reported first. After a cancel it is still empty.
  auto gewaehlt = std::make_shared<QString>();
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                   [gewaehlt](const QString& file) { *gewaehlt = file; });
  QObject::connect(dialog, &QDialog::finished, dialog, [gewaehlt, then] {
    if (then) then(*gewaehlt);
  });
  dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  dialog->open();
  zeigeHaken(dialog);
}

void message(QWidget* parent, const QString& text, std::function<void()> then) {
  showBox({Kind::Plain, text, std::nullopt, parent}, [then = std::move(then)](Answer) {
    if (then) then();
  });
}

void information(QWidget* parent, const QString& text, QPoint pos, std::function<void()> then) {
  showBox({Kind::Information, text, pos, parent}, [then = std::move(then)](Answer) {
    if (then) then();
  });
}

void question(QWidget* parent, const QString& text, std::function<void(Answer)> then,
              Answer defaultAnswer) {
  showBox({Kind::Question, text, std::nullopt, parent, defaultAnswer}, std::move(then));
}

void show(QWidget* w) {
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  w->raise();
  w->activateWindow();
  zeigeHaken(w);
}

void Deferred::schedule(QObject* context) {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      context,
      [this] {
        // Cleared before the call, so that f_ can schedule the next one. The Deferred must live at
        // least as long as the context, since the queued call uses it.
        pending_ = false;
        f_();
      },
      Qt::QueuedConnection);
}

void onExposed(QWidget* w, std::function<void()> f) {
  QWidget* top = w->window();
  top->winId();  // creates the platform window
  if (QWindow* handle = top->windowHandle())
    handle->installEventFilter(new ExposeFilter(top, std::move(f)));
}

void afterHidden(QWidget* w, std::function<void()> f) {
  new HideFilter(w, std::move(f));
}

}  // namespace zw::modal
