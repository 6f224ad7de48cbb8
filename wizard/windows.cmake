# The title window and the map window, included from wizard/CMakeLists.txt.
# They need the pictures of ostrel_assets, which exists only with OSTREL_GUI.
if(NOT TARGET ostrel_assets)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(ostrel_small_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/title_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_window.cpp
)
set_target_properties(ostrel_small_windows PROPERTIES AUTOMOC ON)
target_include_directories(ostrel_small_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ostrel_small_windows PUBLIC Qt6::Widgets ostrel_assets)
