/*
 * Builds a page of HTML from the figures in AuskunftAngaben and prints it into a PDF held in
 * memory. The headings are fixed markup, while running text goes through absatz(), which escapes
 * it. Three values choose the wording: whether the server's count is set, and whether each of the
 * two storage periods is empty. The finished HTML is laid out by QTextDocument, which also breaks
 * the pages, and the bytes are returned without a file being written.
 */
#include "worksheet/auskunft_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include "common/version.h"

namespace zw {

namespace {

// Escaping happens after the values are filled in, so a name such as "A<B" is printed as typed and
// cannot open a tag. Markup passed in here would show up as text.
QString absatz(const QString& text) {
  return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

QByteArray auskunftPdf(const AuskunftAngaben& a) {
  QString html;
  html += QStringLiteral("<h1>Auskunft über die gespeicherten Daten</h1>");
  // One arg() call fills all three places in a single pass, so a name that contains "%2" stays as
  // it is.
  html += absatz(QStringLiteral("Kind: %1 · erstellt am %2 mit Zahlenwabe %3")
                     .arg(a.name, a.erstellt, QStringLiteral(ZW_VERSION)));
  html += QStringLiteral("<h2>Was gespeichert ist</h2>");
  // Fixed wording that does not depend on `a`: when the stored fields change, this list must be
  // changed by hand.
  html += absatz(QStringLiteral(
      "Zahlenwabe ist ein Rechenspiel. Für jede Aufgabe, die ein Kind im Spiel beantwortet, "
      "wird gespeichert: der Name, unter dem das Kind spielt, die Zeit, die Aufgabe, die "
      "richtige Lösung, die Antwort des Kindes, ob sie richtig war, und wie lange das Kind "
      "gebraucht hat. Andere Angaben über das Kind (Geburtstag, Anschrift, Noten) speichert das "
      "Programm nicht."));
  html += absatz(QStringLiteral("Auf diesem Rechner sind %1 Antworten gespeichert (Dateien "
                                "„antworten_dieser_rechner“).")
                     .arg(a.antwortenHier));
  // Tests whether a count is present, not its value: a server that was asked and holds nothing
  // gives "0 Antworten", and only an unset count leads to the other paragraph.
  if (a.antwortenServer)
    html += absatz(QStringLiteral("Auf dem Schulserver sind %1 Antworten gespeichert, soweit die "
                                  "Anmeldung sie sehen darf (Dateien „antworten_schulserver“; "
                                  "dort auch der Name des Rechners, die Klasse und wann die "
                                  "Antwort ankam).")
                       .arg(*a.antwortenServer));
  else
    html += absatz(QStringLiteral(
        "Der Schulserver wurde für diese Auskunft nicht gefragt (keine Anmeldung am "
        "Schulserver). Antworten, die von diesem Rechner gesendet wurden, können dort "
        "ebenfalls liegen."));
  html += absatz(QStringLiteral("In den Klassenlisten steht das Kind %1-mal (Dateien "
                                "„klassenlisten“: der Name, die Klasse und Vermerke über "
                                "Umbenennen oder Löschen).")
                     .arg(a.klassenlistenEintraege));
  html += QStringLiteral("<h2>Wozu</h2>");
  html += absatz(QStringLiteral(
      "Die Antworten zeigen der Lehrkraft, was das Kind schon sicher rechnet und wo es noch "
      "übt. Das Programm wählt damit passende Aufgaben und lässt falsch gelöste Aufgaben "
      "später wiederkommen. Die Daten werden für nichts anderes verwendet, nicht "
      "weitergegeben und nicht in eine Cloud geschickt."));
  html += QStringLiteral("<h2>Wie lange</h2>");
  // An empty period on this machine still gets a sentence, while an empty one for the server below
  // prints nothing.
  html += absatz(a.aufbewahrungHier.isEmpty()
                     ? QStringLiteral("Auf diesem Rechner ist keine Frist eingestellt.")
                     : QStringLiteral("Auf diesem Rechner: %1").arg(a.aufbewahrungHier));
  if (!a.aufbewahrungServer.isEmpty()) html += absatz(a.aufbewahrungServer);
  html += absatz(QStringLiteral(
      "Wird ein Kind mit seinen Antworten aus der Klassenliste gelöscht, löscht jeder Rechner "
      "seine Antworten, sobald er wieder mit dem Schulserver verbunden ist."));
  html += QStringLiteral("<h2>Wer sie sieht</h2>");
  html += absatz(QStringLiteral(
      "Auf dem Rechner: wer an diesem Benutzerkonto angemeldet ist; das Lernstand-Fenster "
      "kann mit einem Lehrerpasswort geschützt sein. Auf dem Schulserver: die Lehrkräfte der "
      "Klasse des Kindes und die Schulleitung, jede mit eigener Anmeldung. Die Rechner der "
      "Kinder können Antworten nur abgeben, aber keine lesen."));
  html += absatz(QStringLiteral(
      "Fragen zu diesen Daten beantwortet die Schule; sie kann sie auch berichtigen oder "
      "löschen lassen."));

  QByteArray pdf;
  QBuffer puffer(&pdf);
  puffer.open(QIODevice::WriteOnly);
  {
    // The writer refers to the buffer and the buffer to `pdf`, so they are declared in that order
    // and the writer is gone before the bytes are returned.
    QPdfWriter writer(&puffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    // The title is plain document data, not HTML, so the name goes in unescaped.
    writer.setTitle(QStringLiteral("Auskunft: %1").arg(a.name));
    writer.setCreator(QStringLiteral("Zahlenwabe " ZW_VERSION));
    QTextDocument dokument;
    dokument.setHtml(html);
    dokument.print(&writer);
  }
  return pdf;
}

}  // namespace zw
