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
#include <vector>

namespace zw::modal {

namespace {

MessageHandler g_handler;
WindowHook g_hook;
SaveFileHandler g_saveFile;

// The boxes open now (shown, or being answered by a test's handler).
struct OffeneBox {
  const Request* req;
  QMessageBox* box;  // none while a handler answers
  bool geschlossen;
};
std::vector<OffeneBox*> g_offen;

class Eintrag {
 public:
  Eintrag(const Request& req, QMessageBox* box) : e_{&req, box, false} { g_offen.push_back(&e_); }
  ~Eintrag() { std::erase(g_offen, &e_); }

 private:
  OffeneBox e_;
};

Answer showBox(QWidget* parent, const Request& req) {
  if (g_handler) {
    Eintrag offen(req, nullptr);
    return g_handler(req);
  }
  QMessageBox box(parent);
  Eintrag offen(req, &box);
  // The program's name, in every language.
  box.setWindowTitle(QStringLiteral("Zahlenwabe"));
  box.setText(req.text);
  QPushButton* ja = nullptr;
  if (req.kind == Kind::Question) {
    box.setIcon(QMessageBox::Question);
    ja = box.addButton(QCoreApplication::translate("Meldung", "&Ja"), QMessageBox::YesRole);
    QPushButton* nein =
        box.addButton(QCoreApplication::translate("Meldung", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(req.standard == Answer::No ? nein : ja);
  } else {
    box.setIcon(req.kind == Kind::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    box.addButton(QCoreApplication::translate("Meldung", "OK"), QMessageBox::AcceptRole);
  }
  if (req.position) {
    box.ensurePolished();
    box.adjustSize();
    box.move(*req.position);
  }
  run(&box);
  if (req.kind == Kind::Question) return box.clickedButton() == ja ? Answer::Yes : Answer::No;
  return Answer::Ok;
}

class ExposeFilter : public QObject {
 public:
  ExposeFilter(QObject* parent, std::function<void()> f)
      : QObject(parent), deferred_(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose) {
      auto* w = qobject_cast<QWindow*>(o);
      if (w && w->isExposed()) deferred_.schedule(this);
    }
    return false;
  }

 private:
  Deferred deferred_;
};

}  // namespace

void closeMessages(const QString& text) {
  for (OffeneBox* o : g_offen)
    if (o->req->text == text && !o->geschlossen) {
      o->geschlossen = true;
      if (o->box) o->box->hide();
    }
}

bool messageClosed(const Request& req) {
  for (const OffeneBox* o : g_offen)
    if (o->req == &req) return o->geschlossen;
  return true;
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

QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                     const QString& filter) {
  if (g_saveFile) return g_saveFile(caption, suggestion);
  QFileDialog dialog(parent, caption, suggestion, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QString chosen;
  QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog,
                   [&chosen](const QString& file) { chosen = file; });
  run(&dialog);
  return chosen;
}

Answer message(QWidget* parent, const QString& text) {
  return showBox(parent, {Kind::Plain, text, std::nullopt, parent});
}

Answer information(QWidget* parent, const QString& text, QPoint pos) {
  return showBox(parent, {Kind::Information, text, pos, parent});
}

Answer question(QWidget* parent, const QString& text) {
  return showBox(parent, {Kind::Question, text, std::nullopt, parent});
}

Answer question(QWidget* parent, const QString& text, Answer standard) {
  return showBox(parent, {Kind::Question, text, std::nullopt, parent, standard});
}

void run(QWidget* w, const std::function<void()>& onShown) {
  QPointer<QWidget> fenster(w);
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  w->raise();
  w->activateWindow();
  if (onShown) {
    QTimer::singleShot(0, w, [onShown, fenster] {
      if (fenster && fenster->isVisible()) onShown();
    });
  }
  if (g_hook) {
    WindowHook hook = g_hook;
    QTimer::singleShot(0, w, [hook, fenster] {
      if (fenster && fenster->isVisible()) hook(fenster);
    });
  }
  waitUntil([&fenster] { return !fenster || !fenster->isVisible(); });
}

void waitUntil(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Deferred::schedule(QObject* context) {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      context,
      [this] {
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

}  // namespace zw::modal
