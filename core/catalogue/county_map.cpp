#include "core/catalogue/county_map.h"

#include <array>

#include "core/catalogue/counties.h"

namespace ostrel::catalogue {

namespace {

// Approximate positions of the county capitals (rounded to about 0.01 degree).
// Preveza (38.96 N) and Lefkada (38.83 N) lie so close that their markers would
// cover each other; each is placed 0.04 degree farther from the other.
constexpr auto kCapitals = std::to_array<CountyCapital>({
    {"Achaias", "Patra", 38.25, 21.73},
    {"Aitoloakarnanias", "Mesolongi", 38.37, 21.43},
    {"Argolidas", "Nafplio", 37.57, 22.80},
    {"Arkadias", "Tripoli", 37.51, 22.37},
    {"Artas", "Arta", 39.16, 20.98},
    {"Attikis", "Athina", 37.98, 23.73},
    {"Chalkidikis", "Polygyros", 40.38, 23.44},
    {"Chanion", "Chania", 35.51, 24.02},
    {"Chiou", "Chios", 38.37, 26.14},
    {"Dodekanisou", "Rodos", 36.43, 28.22},
    {"Dramas", "Drama", 41.15, 24.15},
    {"Evoias", "Chalkida", 38.46, 23.60},
    {"Evritanias", "Karpenisi", 38.91, 21.79},
    {"Evrou", "Alexandroupoli", 40.85, 25.87},
    {"Florinas", "Florina", 40.78, 21.41},
    {"Fokidas", "Amfissa", 38.53, 22.38},
    {"Fthiotidas", "Lamia", 38.90, 22.43},
    {"Grevenon", "Grevena", 40.08, 21.43},
    {"Ileias", "Pyrgos", 37.67, 21.44},
    {"Imathias", "Veria", 40.52, 22.20},
    {"Ioanninon", "Ioannina", 39.67, 20.85},
    {"Irakleiou", "Irakleio", 35.34, 25.13},
    {"Karditsas", "Karditsa", 39.36, 21.92},
    {"Kastorias", "Kastoria", 40.52, 21.27},
    {"Kavalas", "Kavala", 40.94, 24.41},
    {"Kefallinias", "Argostoli", 38.18, 20.49},
    {"Kerkyras", "Kerkyra", 39.62, 19.92},
    {"Kilkis", "Kilkis", 40.99, 22.87},
    {"Korinthias", "Korinthos", 37.94, 22.93},
    {"Kozanis", "Kozani", 40.30, 21.79},
    {"Kykladon", "Ermoupoli", 37.44, 24.94},
    {"Lakonias", "Sparti", 37.07, 22.43},
    {"Larisas", "Larisa", 39.64, 22.42},
    {"Lasithiou", "Agios Nikolaos", 35.19, 25.72},
    {"Lefkadas", "Lefkada", 38.79, 20.71},
    {"Lesvou", "Mytilini", 39.11, 26.55},
    {"Magnisias", "Volos", 39.36, 22.94},
    {"Messinias", "Kalamata", 37.04, 22.11},
    {"Pellas", "Edessa", 40.80, 22.05},
    {"Pierias", "Katerini", 40.27, 22.50},
    {"Prevezas", "Preveza", 39.00, 20.75},
    {"Rethymnou", "Rethymno", 35.37, 24.47},
    {"Rodopis", "Komotini", 41.12, 25.40},
    {"Samou", "Samos", 37.75, 26.98},
    {"Serron", "Serres", 41.09, 23.55},
    {"Thesprotias", "Igoumenitsa", 39.50, 20.27},
    {"Thessalonikis", "Thessaloniki", 40.64, 22.94},
    {"Trikalon", "Trikala", 39.56, 21.77},
    {"Voiotias", "Livadeia", 38.44, 22.87},
    {"Xanthis", "Xanthi", 41.14, 24.89},
    {"Zakynthou", "Zakynthos", 37.78, 20.90},
});
static_assert(kCapitals.size() == 51);

}  // namespace

std::span<const CountyCapital> CountyCapitals() {
  return kCapitals;
}

MapPoint ProjectOnMap(double lat, double lon) {
  return {(lon - kMapWest) / (kMapEast - kMapWest) * kMapWidth,
          (kMapNorth - lat) / (kMapNorth - kMapSouth) * kMapHeight};
}

int CountyAtMapPoint(MapPoint p) {
  // The nearest marker within its radius; markers do not overlap, but the
  // nearest wins should two ever touch.
  int found = -1;
  double best = kMarkerRadius * kMarkerRadius;
  const auto counties = Counties();
  for (const CountyCapital& c : kCapitals) {
    const MapPoint at = ProjectOnMap(c.lat, c.lon);
    const double d = (at.x - p.x) * (at.x - p.x) + (at.y - p.y) * (at.y - p.y);
    if (d > best) continue;
    for (std::size_t i = 1; i < counties.size(); ++i) {
      if (counties[i].text == c.county) {
        found = static_cast<int>(i);
        best = d;
      }
    }
  }
  return found;
}

}  // namespace ostrel::catalogue
