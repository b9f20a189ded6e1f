# One static library per module folder. Sources are collected from the folder
# (and its sub-folders), so adding a class needs no edit here.
function(kovar_module target)
    cmake_parse_arguments(KM "" "" "LIBS;INCLUDES" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    add_library(${target} STATIC ${_sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${KM_INCLUDES})
    target_link_libraries(${target} PUBLIC ${KM_LIBS})
    file(GLOB_RECURSE _forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
    set(_formdirs "")
    foreach(_f IN LISTS _forms)
        get_filename_component(_d ${_f} DIRECTORY)
        list(APPEND _formdirs ${_d})
    endforeach()
    list(REMOVE_DUPLICATES _formdirs)
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${_formdirs}")
    # Its texts go into the translations (resources/CMakeLists.txt).
    set_property(GLOBAL APPEND PROPERTY KOVAR_TRANSLATED_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
