# In a cross build Qt's code generators are the build machine's (Debian's
# qtbase5-dev-tools); the target's Qt packages would look for their own.
foreach(tool moc rcc qmake)
  if(NOT TARGET Qt5::${tool})
    find_program(TESSARO_HOST_QT_${tool} ${tool} PATHS /usr/lib/qt5/bin NO_DEFAULT_PATH)
    if(TESSARO_HOST_QT_${tool})
      add_executable(Qt5::${tool} IMPORTED)
      set_target_properties(Qt5::${tool} PROPERTIES IMPORTED_LOCATION ${TESSARO_HOST_QT_${tool}})
    endif()
  endif()
endforeach()
