#include "windows/rechenhilfebild.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/schrift.h"

namespace zw {

namespace {

namespace f = rechenhilfefarbe;

constexpr int kRand = 10;

QString q(const std::string& s) {
  return QString::fromStdString(s);
}
QString q(int64_t n) {
  return QString::number(n);
}

// An image of the logical size, filled with the background and framed.
QImage leinwand(int breite, int hoehe, qreal verhaeltnis) {
  QImage bild(QSize(static_cast<int>(std::ceil(breite * verhaeltnis)),
                    static_cast<int>(std::ceil(hoehe * verhaeltnis))),
              QImage::Format_RGB32);
  bild.setDevicePixelRatio(verhaeltnis);
  bild.fill(f::kGrund);
  QPainter p(&bild);
  p.setPen(f::kLinie);
  p.drawRect(0, 0, breite - 1, hoehe - 1);
  return bild;
}

void text(QPainter& p, const QRect& r, const QString& t, const QColor& farbe, int pixel = 14,
          int ausrichtung = Qt::AlignCenter, bool fett = false) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(pixelSchrift(pixel, fett));
  p.setPen(farbe);
  p.drawText(r, ausrichtung, t);
  p.restore();
}

void punkt(QPainter& p, const QRect& r, const QColor& fuellung, const QColor& rand) {
  p.setPen(rand);
  p.setBrush(fuellung);
  p.drawEllipse(r.adjusted(0, 0, -1, -1));
}

QString gleichung(const Rechenhilfe& h) {
  return q(h.aufgabe) + QStringLiteral(" = ") + q(h.ergebnis);
}

// Two rows of ten, a gap after each five; the first number's dots, then the
// second's (for a subtraction those taken away, as rings), then empty ones.
QImage zwanzigerfeld(const Rechenhilfe& h, qreal v) {
  constexpr int kZelle = 24, kPunkt = 18, kFuenf = 10;
  const int feldBreite = 10 * kZelle + kFuenf;
  const int breite = feldBreite + 2 * kRand + 8, hoehe = 2 * kZelle + 2 * kRand + 8 + 30;
  QImage bild = leinwand(breite, hoehe, v);
  QPainter p(&bild);
  const int x0 = kRand + 4, y0 = kRand + 4;
  p.setPen(f::kLinie);
  p.setBrush(Qt::NoBrush);
  p.drawRect(x0 - 3, y0 - 3, feldBreite + 5, 2 * kZelle + 5);
  p.drawLine(x0 + 5 * kZelle + kFuenf / 2 - 1, y0 - 3, x0 + 5 * kZelle + kFuenf / 2 - 1,
             y0 + 2 * kZelle + 2);
  for (int i = 0; i < 20; ++i) {
    const int zeile = i / 10, spalte = i % 10;
    const QRect r(x0 + spalte * kZelle + (spalte >= 5 ? kFuenf : 0) + (kZelle - kPunkt) / 2,
                  y0 + zeile * kZelle + (kZelle - kPunkt) / 2, kPunkt, kPunkt);
    if (i < h.erste) {
      punkt(p, r, f::kErste, f::kErste);
    } else if (i < h.erste + h.zweite) {
      if (h.zeichen == '-') {
        // Taken away: a pink ring.
        p.setPen(QPen(f::kZweite, 3));
        p.setBrush(f::kLeer);
        p.drawEllipse(r.adjusted(1, 1, -2, -2));
      } else {
        punkt(p, r, f::kZweite, f::kZweite);
      }
    } else {
      punkt(p, r, f::kLeer, farbe::kSilber);
    }
  }
  text(p, QRect(0, y0 + 2 * kZelle + 6, breite, 28), gleichung(h), f::kErgebnis, 16);
  return bild;
}

// Hundred plates and tens bars of each number, one row each.
QImage zehnerstangen(const Rechenhilfe& h, qreal v) {
  constexpr int kPlatte = 40, kStange = 6, kAbstand = 4, kZeile = kPlatte + 12, kName = 110;
  auto breiteVon = [&](int64_t n) {
    return static_cast<int>(Hunderter(n) * (kPlatte + kAbstand) + Zehner(n) * (kStange + kAbstand));
  };
  const int breite = kName + std::max({breiteVon(h.erste), breiteVon(h.zweite), 200}) + 2 * kRand;
  const int hoehe = 2 * kZeile + 2 * kRand + 30;
  QImage bild = leinwand(breite, hoehe, v);
  QPainter p(&bild);
  auto reihe = [&](int64_t n, int y, const QColor& farbe, const QString& name) {
    text(p, QRect(kRand, y, kName - 8, kPlatte), name, Qt::black, 14,
         Qt::AlignLeft | Qt::AlignVCenter);
    int x = kRand + kName;
    p.setPen(farbe);
    p.setBrush(farbe);
    for (int64_t i = 0; i < Hunderter(n); ++i, x += kPlatte + kAbstand) {
      p.drawRect(x, y, kPlatte - 1, kPlatte - 1);
      // The ten rows of the plate as notches in the background colour at
      // its edges (the plate stays one piece).
      p.setPen(f::kGrund);
      for (int k = 1; k < 10; ++k) {
        p.drawPoint(x, y + k * 4);
        p.drawPoint(x + kPlatte - 1, y + k * 4);
      }
      p.setPen(farbe);
    }
    for (int64_t i = 0; i < Zehner(n); ++i, x += kStange + kAbstand) {
      p.drawRect(x, y, kStange - 1, kPlatte - 1);
      p.setPen(f::kGrund);
      for (int k = 1; k < 10; ++k) p.drawPoint(x, y + k * 4);
      p.setPen(farbe);
    }
  };
  const bool plus = h.zeichen == '+';
  reihe(h.erste, kRand, f::kErste,
        plus ? q(h.erste) : QStringLiteral("%1 %2").arg(q(h.ergebnis), QStringLiteral("=")));
  reihe(h.zweite, kRand + kZeile, f::kZweite,
        (plus ? QStringLiteral("+ ") : QStringLiteral("- ")) + q(h.zweite));
  text(p, QRect(0, kRand + 2 * kZeile, breite, 28), gleichung(h), f::kErgebnis, 16);
  return bild;
}

// A jump's arc from x1 to x2 above the line at y, apart from its
// neighbours, and its width written above it.
void sprungZeichnen(QPainter& p, int x1, int x2, int y, const QString& weite) {
  const int links = std::min(x1, x2) + 2, rechts = std::max(x1, x2) - 2;
  const int breite = std::max(rechts - links, 2);
  const int hoch = std::clamp(breite / 2, 10, 44);
  p.setPen(QPen(f::kSprung, 2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRect(links, y - hoch, breite, 2 * hoch - 4), 0, 180 * 16);
  text(p, QRect(links - 30, y - hoch - 20, breite + 60, 18), weite, Qt::black, 13);
}

// The empty number line: not to scale, each jump as wide as its size's
// digits suggest, in the order the child makes them.
QImage zahlenstrahl(const Rechenhilfe& h, qreal v) {
  std::vector<int> weiten;
  for (const Sprung& s : h.spruenge)
    weiten.push_back(
        60 + static_cast<int>(35 * std::log10(static_cast<double>(std::llabs(s.bis - s.von)))));
  int summe = 0;
  for (int w : weiten) summe += w;
  const int breite = summe + 2 * kRand + 80, hoehe = 150;
  QImage bild = leinwand(breite, hoehe, v);
  QPainter p(&bild);
  const int yLinie = 90;
  const bool vor = h.zeichen == '+';
  p.setPen(QPen(f::kLinie, 2));
  p.drawLine(kRand + 10, yLinie, breite - kRand - 10, yLinie);
  // Forward jumps go to the right, backward ones from the right end to the
  // left.
  int x = vor ? kRand + 40 : breite - kRand - 40;
  auto marke = [&](int xm, int64_t zahl, const QColor& farbe) {
    p.setPen(QPen(f::kLinie, 1));
    p.drawLine(xm, yLinie - 6, xm, yLinie + 6);
    text(p, QRect(xm - 30, yLinie + 10, 60, 18), q(zahl), farbe == f::kErgebnis ? farbe : Qt::black,
         14, Qt::AlignCenter, true);
    // The first number and the result as a dot on the line.
    if (farbe != Qt::black) punkt(p, QRect(xm - 4, yLinie - 4, 9, 9), farbe, farbe);
  };
  marke(x, h.spruenge.empty() ? 0 : h.spruenge.front().von, f::kErste);
  for (size_t i = 0; i < h.spruenge.size(); ++i) {
    const int naechstes = vor ? x + weiten[i] : x - weiten[i];
    const int64_t weite = std::llabs(h.spruenge[i].bis - h.spruenge[i].von);
    sprungZeichnen(p, x, naechstes, yLinie,
                   (vor ? QStringLiteral("+") : QStringLiteral("-")) + q(weite));
    x = naechstes;
    marke(x, h.spruenge[i].bis, i + 1 == h.spruenge.size() ? f::kErgebnis : Qt::black);
  }
  text(p, QRect(0, yLinie + 28, breite, 24),
       q(h.aufgabe) + QStringLiteral(" = ") + q(h.spruenge.empty() ? 0 : h.spruenge.back().bis),
       f::kErgebnis, 16);
  return bild;
}

// The number line through 0, to scale, with a tick every ten.
QImage zahlenstrahlMitNull(const Rechenhilfe& h, qreal v) {
  int64_t lo = 0, hi = 0;
  for (const Sprung& s : h.spruenge) {
    lo = std::min({lo, s.von, s.bis});
    hi = std::max({hi, s.von, s.bis});
  }
  // Whole tens either side of 0, at least one.
  lo = -std::max<int64_t>((-lo + 9) / 10 * 10, 10);
  hi = std::max<int64_t>((hi + 9) / 10 * 10, 10);
  const int laenge = 560;
  const int breite = laenge + 2 * kRand + 40, hoehe = 160;
  QImage bild = leinwand(breite, hoehe, v);
  QPainter p(&bild);
  const int x0 = kRand + 20, yLinie = 95;
  auto xVon = [&](int64_t zahl) {
    return x0 + static_cast<int>(std::lround(static_cast<double>(zahl - lo) * laenge /
                                             static_cast<double>(hi - lo)));
  };
  p.setPen(QPen(f::kLinie, 2));
  p.drawLine(x0 - 8, yLinie, x0 + laenge + 8, yLinie);
  const int64_t schritt = (hi - lo) > 200 ? 20 : 10;
  for (int64_t n = lo; n <= hi; n += schritt) {
    p.setPen(QPen(f::kLinie, n == 0 ? 2 : 1));
    p.drawLine(xVon(n), yLinie - (n == 0 ? 8 : 4), xVon(n), yLinie + (n == 0 ? 8 : 4));
    if (n == 0 || n == lo || n == hi)
      text(p, QRect(xVon(n) - 20, yLinie + 30, 40, 16), q(n), Qt::black, 12, Qt::AlignCenter,
           n == 0);
  }
  for (size_t i = 0; i < h.spruenge.size(); ++i) {
    const Sprung& s = h.spruenge[i];
    sprungZeichnen(
        p, xVon(s.von), xVon(s.bis), yLinie,
        (s.bis > s.von ? QStringLiteral("+") : QStringLiteral("-")) + q(std::llabs(s.bis - s.von)));
  }
  if (!h.spruenge.empty()) {
    const int64_t a = h.spruenge.front().von, c = h.spruenge.back().bis;
    text(p, QRect(xVon(a) - 25, yLinie + 10, 50, 18), q(a), Qt::black, 14, Qt::AlignCenter, true);
    text(p, QRect(xVon(c) - 25, yLinie + 10, 50, 18), q(c), f::kErgebnis, 14, Qt::AlignCenter,
         true);
    punkt(p, QRect(xVon(a) - 4, yLinie - 4, 9, 9), f::kErste, f::kErste);
    punkt(p, QRect(xVon(c) - 4, yLinie - 4, 9, 9), f::kErgebnis, f::kErgebnis);
    text(p, QRect(0, yLinie + 46, breite, 20), q(h.aufgabe) + QStringLiteral(" = ") + q(c),
         f::kErgebnis, 16);
  }
  return bild;
}

// Rows by columns of dots, a wider gap after every five; a division's rows
// in the two colours by turns, one row for each time the divisor fits.
QImage punktefeld(const Rechenhilfe& h, qreal v) {
  const int64_t groesste = std::max(h.zeilen, h.spalten);
  const int abstand = std::clamp(static_cast<int>(360 / std::max<int64_t>(groesste, 1)), 5, 20);
  const int punktGroesse = abstand - std::max(2, abstand / 4);
  const int fuenf = std::max(3, abstand / 2);
  auto laenge = [&](int64_t n) { return static_cast<int>(n * abstand + (n - 1) / 5 * fuenf); };
  const int feldBreite = laenge(h.spalten), feldHoehe = laenge(h.zeilen);
  const int breite = std::max(feldBreite + 2 * kRand + 16, 260);
  const int hoehe = feldHoehe + 2 * kRand + 16 + 30;
  QImage bild = leinwand(breite, hoehe, v);
  QPainter p(&bild);
  const int x0 = (breite - feldBreite) / 2, y0 = kRand + 8;
  for (int64_t z = 0; z < h.zeilen; ++z) {
    const QColor farbe = h.zeichen == ':' && z % 2 == 1 ? f::kZweite : f::kErste;
    for (int64_t s = 0; s < h.spalten; ++s) {
      const QRect r(x0 + static_cast<int>(s * abstand + s / 5 * fuenf),
                    y0 + static_cast<int>(z * abstand + z / 5 * fuenf), punktGroesse, punktGroesse);
      if (punktGroesse <= 4) {
        p.fillRect(r, farbe);
      } else {
        punkt(p, r, farbe, farbe);
      }
    }
  }
  const QString gleich =
      h.zeichen == ':'
          ? QStringLiteral("%1 = %2").arg(q(h.aufgabe), q(h.zeilen))
          : QStringLiteral("%1 x %2 = %3").arg(q(h.zeilen), q(h.spalten), q(h.zeilen * h.spalten));
  text(p, QRect(0, y0 + feldHoehe + 6, breite, 26), gleich, f::kErgebnis, 16);
  return bild;
}

// The place-value chart: the column names, the two numbers digit under
// digit, the carries as dark blue marks, a line, the result in green.
QImage stellenwerttafel(const Rechenhilfe& h, qreal v) {
  constexpr int kSpalte = 34, kZeile = 28, kVorne = 34;
  const int n = static_cast<int>(h.stellen.size());
  const int breite = kVorne + n * kSpalte + 2 * kRand, hoehe = 5 * kZeile + 2 * kRand;
  QImage bild = leinwand(breite, hoehe, v);
  QPainter p(&bild);
  const int x0 = kRand + kVorne, y0 = kRand;
  auto spaltenX = [&](int i) { return x0 + i * kSpalte; };
  p.setPen(f::kLinie);
  p.setBrush(Qt::NoBrush);
  p.drawRect(x0, y0, n * kSpalte, 5 * kZeile - 1);
  for (int i = 0; i < n; ++i) {
    // The comma between the ones and the tenths: a thicker line.
    const bool komma = i > 0 && h.stellen[static_cast<size_t>(i) - 1] == 0;
    p.setPen(QPen(f::kLinie, komma ? 3 : 1));
    if (i > 0) p.drawLine(spaltenX(i), y0, spaltenX(i), y0 + 5 * kZeile - 1);
    text(p, QRect(spaltenX(i), y0, kSpalte, kZeile),
         q(StellenName(h.stellen[static_cast<size_t>(i)])), Qt::black, 14, Qt::AlignCenter, true);
  }
  p.setPen(f::kLinie);
  p.drawLine(x0, y0 + kZeile, x0 + n * kSpalte, y0 + kZeile);
  auto zeile = [&](const Tafelzeile& z, int y, const QColor& farbe, const QString& vorne) {
    text(p, QRect(kRand, y, kVorne, kZeile), vorne, farbe, 16, Qt::AlignCenter, true);
    for (int i = 0; i < n && i < static_cast<int>(z.ziffern.size()); ++i)
      if (z.ziffern[static_cast<size_t>(i)] >= 0)
        text(p, QRect(spaltenX(i), y, kSpalte, kZeile), q(z.ziffern[static_cast<size_t>(i)]), farbe,
             16);
  };
  // The two numbers in black, marked at the left in their colours, the
  // second with the sign of what is done.
  zeile(h.oben, y0 + kZeile, Qt::black, QString());
  zeile(h.unten, y0 + 2 * kZeile, Qt::black, QString());
  const QRect obenMarke(kRand + 6, y0 + kZeile + 4, kVorne - 12, kZeile - 8);
  const QRect untenMarke(kRand + 6, y0 + 2 * kZeile + 4, kVorne - 12, kZeile - 8);
  p.fillRect(obenMarke, f::kErste);
  p.fillRect(untenMarke, f::kZweite);
  text(p, untenMarke, QString(QChar(h.tafelZeichen)), f::kLeer, 16, Qt::AlignCenter, true);
  // The carries, small, in the row under the second number.
  for (int i = 0; i < n; ++i) {
    if (!h.uebertrag[static_cast<size_t>(i)]) continue;
    const QRect r(spaltenX(i) + kSpalte / 2 - 8, y0 + 3 * kZeile + 6, 16, 16);
    punkt(p, r, f::kSprung, f::kSprung);
    text(p, r, QStringLiteral("1"), f::kLeer, 11, Qt::AlignCenter, true);
  }
  p.setPen(QPen(f::kLinie, 2));
  p.drawLine(x0, y0 + 4 * kZeile, x0 + n * kSpalte, y0 + 4 * kZeile);
  zeile(h.summe, y0 + 4 * kZeile, f::kErgebnis,
        h.summe.negativ ? QStringLiteral("-") : QStringLiteral("="));
  return bild;
}

}  // namespace

QImage RechenhilfeBild(const Rechenhilfe& hilfe, qreal pixelVerhaeltnis) {
  switch (hilfe.bild) {
    case Bildart::Zwanzigerfeld:
      return zwanzigerfeld(hilfe, pixelVerhaeltnis);
    case Bildart::Zehnerstangen:
      return zehnerstangen(hilfe, pixelVerhaeltnis);
    case Bildart::Zahlenstrahl:
      return zahlenstrahl(hilfe, pixelVerhaeltnis);
    case Bildart::ZahlenstrahlMitNull:
      return zahlenstrahlMitNull(hilfe, pixelVerhaeltnis);
    case Bildart::Punktefeld:
      return punktefeld(hilfe, pixelVerhaeltnis);
    case Bildart::Stellenwerttafel:
      return stellenwerttafel(hilfe, pixelVerhaeltnis);
  }
  return {};
}

}  // namespace zw
