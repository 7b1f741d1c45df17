/*
 * Builds the messages as raw bytes and turns received bytes back into messages or refusals.
 * Decoder::lesen appends each read to puffer_, cuts messages off at pos and keeps an incomplete
 * one for the next read. On a client before its first start, the bytes after an "N" go to nameRoh_
 * instead, where nameWeiter looks for the start and hands everything from there back to puffer_. A
 * decoded message is then held against the state of the game by pruefen, which relies on the
 * ranges the decoder has checked. The address functions at the end are independent of this.
 */
#include "protocol/nachrichten.h"

#include <cstdio>

#include "common/uebersetzbar.h"
#include "common/zahltext.h"
#include "common/zeichensatz.h"
#include "tasks/aufgaben.h"

namespace zw::netz {

namespace {

// Row, column and player travel as byte values, not as digits: 'L' with row 3, column 7, player 4
// becomes 4C 03 07 04.
std::string zellBytes(char tag, Zellcode z) {
  return {tag, static_cast<char>(z.zeile), static_cast<char>(z.spalte),
          static_cast<char>(z.spieler)};
}

std::string zelleText(const Zellcode& z) {
  return formatText(translate("Nachrichten", "Zeile %1, Spalte %2"),
                    {std::to_string(z.zeile), std::to_string(z.spalte)});
}

bool druckbar(std::string_view text) {
  for (char ch : text)
    if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7E)
      return false;
  return true;
}

// A name as it travels, cut to its longest length, without control
// characters (those of Latin-1 and the undefined bytes of Windows-1252).
std::string nameBereinigen(std::string_view roh) {
  // The cut comes first and counts Windows-1252 bytes, so it cannot split a character. Control
  // characters among these 64 bytes shorten the name further, while the UTF-8 result may be longer
  // than 64 bytes.
  roh = roh.substr(0, kMaxName);
  std::string name;
  for (char ch : roh) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const bool steuer =
        c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    if (!steuer) name += ch;
  }
  return Cp1252ZuUtf8(name);
}

// Row, column and player of a "W", "L" or "F"; the reason if they are no
// cell of the peer.
std::optional<std::string> zelleLesen(std::string_view b, Rolle rolle, Zellcode& z) {
  // Needs three bytes in b; lesen calls only once four bytes of the message are there. z is filled
  // before the checks so that the refusal can name the cell.
  z = {static_cast<uint8_t>(b[0]), static_cast<uint8_t>(b[1]), static_cast<uint8_t>(b[2])};
  if (z.zeile < 1 || z.zeile > 10 || z.spalte < 1 || z.spalte > 10)
    return formatText(translate("Nachrichten", "Das Feld liegt nicht auf dem Brett (%1)."),
                      {zelleText(z)});
  if (z.spieler != peerCode(rolle))
    return formatText(translate("Nachrichten", "Der Zug trägt die falsche Spielerfarbe (%1)."),
                      {std::to_string(z.spieler)});
  return std::nullopt;
}

}  // namespace

uint8_t eigenerCode(Rolle rolle) {
  return rolle == Rolle::Server ? 3 : 4;
}
uint8_t peerCode(Rolle rolle) {
  return rolle == Rolle::Server ? 4 : 3;
}

std::string NameNachricht(std::string_view nameUtf8) {
  std::string n(1, 'N');
  n += Utf8ZuCp1252(nameUtf8);
  return n;
}

std::string StartNachricht(bool tempo, int32_t aufgabenart) {
  std::string n(1, tempo ? 'T' : 'S');
  // The receiver takes exactly three digits after the tag; any other number of them would shift
  // all that follows in the stream.
  n += GroupDigits(aufgabenart);
  return n;
}

std::string WahlNachricht(Zellcode zelle, std::string_view aufgabe) {
  // aufgabe must bring its closing "=", the only mark by which the receiver finds the end of a
  // "W".
  return zellBytes('W', zelle) + std::string(aufgabe);
}

std::string LoesungNachricht(Zellcode zelle) {
  return zellBytes('L', zelle);
}

std::string FehlerNachricht(Zellcode zelle) {
  return zellBytes('F', zelle);
}

std::string EndeNachricht() {
  return "X";
}

namespace {
// A start message at i: "S" or "T" and one of the ten task-kind codes.
bool startBei(std::string_view s, size_t i) {
  if (i + 4 > s.size() || (s[i] != 'S' && s[i] != 'T')) return false;
  int32_t art = 0;
  for (size_t k = i + 1; k < i + 4; ++k) {
    if (s[k] < '0' || s[k] > '9') return false;
    art = art * 10 + (s[k] - '0');
  }
  return GueltigeAufgabenart(art) == art;
}
// The end of s may be the first bytes of a start message.
size_t startAnfang(std::string_view s) {
  // Longest tail first, at most three bytes because a whole start has four. For "AnnaT01", k = 3
  // finds "T" and two digits and returns 4, so the name is reported as "Anna" while "T01" may
  // still become a start.
  for (size_t k = 3; k >= 1; --k) {
    if (s.size() < k) continue;
    const size_t i = s.size() - k;
    bool moeglich = s[i] == 'S' || s[i] == 'T';
    for (size_t j = i + 1; j < s.size(); ++j) moeglich = moeglich && s[j] >= '0' && s[j] <= '9';
    if (moeglich) return i;
  }
  return s.size();
}
// Raw name bytes kept at most: enough for the 64 bytes shown; the rest only
// needs to be searched for the start.
constexpr size_t kNameRohKopf = 256;
}  // namespace

void Decoder::nameWeiter(std::vector<Empfangen>& aus) {
  size_t ende = nameRoh_.size();
  for (size_t i = 0; i < nameRoh_.size(); ++i)
    if (startBei(nameRoh_, i)) {
      ende = i;
      break;
    }
  const bool fertig = ende < nameRoh_.size();
  const std::string text =
      nameBereinigen(std::string_view(nameRoh_).substr(0, fertig ? ende : startAnfang(nameRoh_)));
  // A name already reported unchanged is not reported again.
  if (!gemeldet_ || text != nameGemeldet_) {
    Nachricht n;
    n.tag = 'N';
    n.text = text;
    aus.emplace_back(std::move(n));
    nameGemeldet_ = text;
    gemeldet_ = true;
  }
  if (fertig) {
    // Overwriting puffer_ loses nothing: the "N" took the whole buffer, and lesen erased it before
    // coming here.
    puffer_ = nameRoh_.substr(ende);
    nameRoh_.clear();
    imNamen_ = false;
  } else if (nameRoh_.size() > 4 * kNameRohKopf) {
    // Keeps the first 256 and the last 3 bytes: of 1100 bytes, 841 go from index 256 on and 259
    // stay. The tail must survive because a start split between two reads can have up to three
    // bytes here.
    nameRoh_.erase(kNameRohKopf, nameRoh_.size() - 3 - kNameRohKopf);
  }
}

std::vector<Empfangen> Decoder::lesen(std::string_view bytes) {
  std::vector<Empfangen> aus;
  if (imNamen_) {
    nameRoh_.append(bytes);
    nameWeiter(aus);
    if (imNamen_) return aus;
    // These bytes are already in nameRoh_, and nameWeiter has put those from the start on into
    // puffer_; appending them below would double them.
    bytes = {};
  }
  puffer_.append(bytes);
  size_t pos = 0;
  // With restVerwerfen false, pos must already stand behind the refused message, otherwise the
  // loop would read the same bytes again without end.
  const auto ablehnen = [&](std::string grund, bool restVerwerfen) {
    aus.emplace_back(Ablehnung{std::move(grund)});
    if (restVerwerfen) pos = puffer_.size();
  };
  bool warten = false;  // an incomplete message waits for its rest
  while (!warten && pos < puffer_.size()) {
    // rest points into puffer_, so the buffer may not change inside the loop; pos counts what is
    // used up, and one erase after the loop removes it.
    const std::string_view rest = std::string_view(puffer_).substr(pos);
    Nachricht n;
    n.tag = rest[0];
    switch (n.tag) {
      case 'N':
        pos = puffer_.size();
        if (rolle_ == Rolle::Client && !startGesehen_) {
          imNamen_ = true;
          // An empty name equals the cleared nameGemeldet_; only this flag lets nameWeiter report
          // it once all the same.
          gemeldet_ = false;
          nameRoh_ = std::string(rest.substr(1));
          break;
        }
        n.text = nameBereinigen(rest.substr(1));
        aus.emplace_back(std::move(n));
        break;
      case 'X':
        aus.emplace_back(std::move(n));
        pos += 1;
        break;
      case 'S':
      case 'T': {
        if (rest.size() < 4) {
          warten = true;
          break;
        }
        const std::string_view ziffern = rest.substr(1, 3);
        pos += 4;
        int32_t art = 0;
        bool zahl = true;
        for (char ch : ziffern) {
          zahl = zahl && ch >= '0' && ch <= '9';
          art = art * 10 + (ch - '0');
        }
        if (!zahl || GueltigeAufgabenart(art) != art) {
          ablehnen(translate("Nachrichten", "Unbekannte Aufgabenart beim Spielstart."), false);
          break;
        }
        n.art = art;
        startGesehen_ = true;
        aus.emplace_back(std::move(n));
        break;
      }
      case 'L':
      case 'F': {
        if (rest.size() < 4) {
          warten = true;
          break;
        }
        pos += 4;
        if (auto grund = zelleLesen(rest.substr(1, 3), rolle_, n.zelle)) {
          ablehnen(*grund, false);
          break;
        }
        aus.emplace_back(std::move(n));
        break;
      }
      case 'W': {
        if (rest.size() < 4) {
          warten = true;
          break;
        }
        // Searching from index 4 keeps a cell byte of value 0x3D from being taken for the closing
        // "=".
        const size_t gleich = rest.find('=', 4);
        // The text length includes the "=": for "2+3=" it is found at 7, which gives 4. Without a
        // "=", 39 text bytes still wait, but 40 are refused, since the longest text would have to
        // end by then.
        if (gleich == std::string_view::npos || gleich - 4 + 1 > kMaxAufgabe) {
          if (gleich == std::string_view::npos && rest.size() - 4 < kMaxAufgabe) {
            warten = true;
            break;
          }
          ablehnen(formatText(translate("Nachrichten", "Die Aufgabe ist länger als %1 Zeichen."),
                              {std::to_string(kMaxAufgabe)}),
                   true);
          break;
        }
        pos += gleich + 1;
        if (auto grund = zelleLesen(rest.substr(1, 3), rolle_, n.zelle)) {
          ablehnen(*grund, false);
          break;
        }
        n.text = std::string(rest.substr(4, gleich - 4 + 1));
        if (!druckbar(n.text)) {
          ablehnen(translate("Nachrichten", "Die Aufgabe enthält unzulässige Zeichen."), false);
          break;
        }
        aus.emplace_back(std::move(n));
        break;
      }
      default: {
        char hex[8];
        // Without the cast, a byte such as 0xE4 would be sign-extended where char is signed and
        // print as FFFFFFE4, cut off by the buffer.
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(n.tag));
        ablehnen(formatText(translate("Nachrichten", "Unbekannte Nachricht (Zeichen %1)."), {hex}),
                 true);
        break;
      }
    }
  }
  puffer_.erase(0, pos);
  // Must follow the erase, because nameWeiter refills puffer_ when this same read already holds
  // the start. The nested call decodes from that start, which sets startGesehen_, so a further "N"
  // in it cannot nest again.
  if (imNamen_) {
    nameWeiter(aus);
    if (!imNamen_) {
      const auto weiter = lesen({});
      aus.insert(aus.end(), weiter.begin(), weiter.end());
    }
  }
  return aus;
}

std::optional<std::string> pruefen(const Nachricht& n, const Lage& lage) {
  switch (n.tag) {
    case 'W': {
      // The indexes are not checked here: the message must come from the decoder, whose zelleLesen
      // admits only 1 to 10.
      const uint8_t z = lage.zustand[n.zelle.zeile][n.zelle.spalte];
      if (z == 3 || z == 4)
        return formatText(translate("Nachrichten", "Das Feld (%1) ist schon besetzt."),
                          {zelleText(n.zelle)});
      return std::nullopt;
    }
    case 'L':
    case 'F':
      if (!lage.offenerPeerZug || !(*lage.offenerPeerZug == n.zelle))
        return formatText(
            translate("Nachrichten", "Antwort für ein Feld ohne offene Aufgabe (%1)."),
            {zelleText(n.zelle)});
      return std::nullopt;
    case 'S':
    case 'T':
      if (lage.rolle == Rolle::Client && lage.spielfensterOffen)
        return translate("Nachrichten", "Spielstart, während noch ein Spiel läuft.");
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<uint32_t> IPv4Lesen(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  uint32_t adresse = 0;
  for (int teil = 0; teil < 4; ++teil) {
    if (teil > 0) {
      if (text.empty() || text.front() != '.') return std::nullopt;
      text.remove_prefix(1);
    }
    size_t ziffern = 0;
    uint32_t wert = 0;
    // Reads up to four digits so that a group of four is noticed and refused; wert stays at 9999
    // at most and cannot overflow. Leading zeros count as decimal: "007" is 7.
    while (ziffern < text.size() && text[ziffern] >= '0' && text[ziffern] <= '9' && ziffern < 4) {
      wert = wert * 10 + static_cast<uint32_t>(text[ziffern] - '0');
      ++ziffern;
    }
    if (ziffern == 0 || ziffern > 3 || wert > 255) return std::nullopt;
    text.remove_prefix(ziffern);
    adresse = (adresse << 8) | wert;
  }
  if (!text.empty()) return std::nullopt;
  return adresse;
}

std::string AdresseWaehlen(const std::vector<std::string>& ipv4Adressen) {
  for (const std::string& a : ipv4Adressen) {
    const auto ip = IPv4Lesen(a);
    // The highest byte is the first part of the address. Entries IPv4Lesen cannot read are passed
    // over.
    if (ip && (*ip >> 24) != 127) return a;
  }
  return "127.0.0.1";
}

std::string AdressPraefix(std::string_view adresse) {
  std::string text(adresse);
  if (!text.empty()) text.pop_back();
  while (!text.empty() && text.back() != '.') text.pop_back();
  return text;
}

}  // namespace zw::netz
