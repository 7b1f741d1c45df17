/*
 * Both overloads work on indexes: reihenfolge makes a collator key for each name, sorts the
 * indexes by these keys and leaves the names untouched, then the caller moves the names out in
 * that order. The std::string overload converts to QString for comparing only and returns the
 * bytes it was given.
 */
#include "platform/sortierung.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace zw {

namespace {

QCollator deutsch() {
  QCollator c{QLocale(QLocale::German, QLocale::Germany)};
  c.setNumericMode(true);
  c.setCaseSensitivity(Qt::CaseInsensitive);
  return c;
}

// The order of the names' indexes: each name's sort key is made once.
std::vector<size_t> reihenfolge(const std::vector<QString>& namen) {
  const QCollator c = deutsch();
  std::vector<QCollatorSortKey> schluessel;
  schluessel.reserve(namen.size());
  for (const QString& n : namen) schluessel.push_back(c.sortKey(n));
  std::vector<size_t> folge(namen.size());
  std::iota(folge.begin(), folge.end(), size_t{0});
  std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
    // "anna" and "Anna" have equal keys here, so QString's own comparison decides: "A" (0x41)
    // stands before "a" (0x61).
    const int v = schluessel[a].compare(schluessel[b]);
    // Names alike for the collator keep a fixed order.
    return v != 0 ? v < 0 : namen[a] < namen[b];
  });
  return folge;
}

}  // namespace

std::vector<QString> namenSortieren(std::vector<QString> namen) {
  std::vector<QString> sortiert;
  sortiert.reserve(namen.size());
  // Moving out of namen works because the sort is finished and folge holds each index exactly
  // once.
  for (size_t i : reihenfolge(namen)) sortiert.push_back(std::move(namen[i]));
  return sortiert;
}

std::vector<std::string> namenSortieren(std::vector<std::string> namen) {
  std::vector<QString> texte;
  texte.reserve(namen.size());
  for (const std::string& n : namen) texte.push_back(QString::fromStdString(n));
  std::vector<std::string> sortiert;
  sortiert.reserve(namen.size());
  for (size_t i : reihenfolge(texte)) sortiert.push_back(std::move(namen[i]));
  return sortiert;
}

}  // namespace zw
