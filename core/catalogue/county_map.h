#pragma once

#include <span>
#include <string_view>

namespace ostrel::catalogue {

// The map of the county classes (641 x 739 pixels, plate carree stretched for
// 38.3 N) and where each county's marker sits on it: the drawing tool places
// the markers from this table and the map window finds a clicked county by it.
inline constexpr int kMapWidth = 641;
inline constexpr int kMapHeight = 739;
inline constexpr double kMapWest = 19.2;
inline constexpr double kMapEast = 29.8;
inline constexpr double kMapSouth = 33.0;
inline constexpr double kMapNorth = 42.591;
inline constexpr double kMarkerRadius = 7.5;  // pixels

struct CountyCapital {
  std::string_view county;   // text of the county list
  std::string_view capital;  // its capital, where the marker sits
  double lat = 0, lon = 0;   // degrees
};

struct MapPoint {
  double x = 0, y = 0;  // pixels from the map's top left corner
};

// The capitals of the 51 counties of the list, in its order.
std::span<const CountyCapital> CountyCapitals();

// Pixel position of a place on the map.
MapPoint ProjectOnMap(double lat, double lon);

// The county whose marker covers the point, as its position in Counties();
// -1 where no marker is.
int CountyAtMapPoint(MapPoint p);

}  // namespace ostrel::catalogue
