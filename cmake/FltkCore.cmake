# Finds FLTK's core library and headers directly, as the imported target Fltk::core.
#
# Why not find_package(FLTK): Debian's libfltk1.3-dev ships a CMake package file that imports every
# FLTK program as well, and it stops the configure when `fluid` is missing, which the package only
# recommends. CMake's FindFLTK prefers that file whenever it is present. We use neither fluid nor the
# optional libraries, so we look for the one header and the one library we build against; the shared
# library brings its own dependencies (X11, Xft, fontconfig) through its NEEDED entries.
find_path(FLTK_INCLUDE_DIR FL/Fl.H)
find_library(FLTK_CORE_LIBRARY fltk)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FltkCore
  REQUIRED_VARS FLTK_CORE_LIBRARY FLTK_INCLUDE_DIR
  REASON_FAILURE_MESSAGE "install Debian's libfltk1.3-dev (scripts/install-deps.sh does)")
if(FltkCore_FOUND AND NOT TARGET Fltk::core)
  add_library(Fltk::core UNKNOWN IMPORTED)
  set_target_properties(Fltk::core PROPERTIES
    IMPORTED_LOCATION "${FLTK_CORE_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "X11::X11")
endif()
