# Translation catalogues compiled into the application library.
#
# pentimor_add_translations(<target>) compiles resources/translations/*.ts with
# lrelease and adds, under ":/translate/Translations/", the compiled catalogues
# ("orvellib_<code>.qm", "pentimor_for_ae_<code>.qm") and Qt's own catalogues
# taken from Debian's self-contained qtbase_*.qm files as "qt_<code>.qm".
# The resource bundle is named orvellib_translations (Q_INIT_RESOURCE).

include(PentimorResourceFiles)

# Language code of the library -> Debian's Qt catalogue suffix.
set(PENTIMOR_QT_CATALOGUES
  en=en de=de fr=fr es=es it=it pt=pt_BR jp=ja ru=ru cn=zh_CN)

function(pentimor_add_translations target)
  find_path(PENTIMOR_QT_TRANSLATIONS_DIR qtbase_de.qm
    PATHS /usr/share/qt5/translations NO_DEFAULT_PATH REQUIRED)
  file(GLOB _ts_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/translations/*.ts")
  set(_qm_dir "${CMAKE_CURRENT_BINARY_DIR}/translations")
  file(MAKE_DIRECTORY "${_qm_dir}")
  set_source_files_properties(${_ts_files} PROPERTIES OUTPUT_LOCATION "${_qm_dir}")
  qt5_add_translation(_pentimor_compiled_catalogues ${_ts_files} OPTIONS -silent)

  set(_entries "")
  foreach(_qm ${_pentimor_compiled_catalogues})
    get_filename_component(_name "${_qm}" NAME)
    _pentimor_qrc_entry(_entries "Translations/${_name}" "${_qm}")
  endforeach()
  foreach(_pair ${PENTIMOR_QT_CATALOGUES})
    string(REPLACE "=" ";" _pair "${_pair}")
    list(GET _pair 0 _code)
    list(GET _pair 1 _debian)
    set(_source "${PENTIMOR_QT_TRANSLATIONS_DIR}/qtbase_${_debian}.qm")
    if(NOT EXISTS "${_source}")
      message(FATAL_ERROR "Qt catalogue ${_source} is missing (package qttranslations5-l10n)")
    endif()
    _pentimor_qrc_entry(_entries "Translations/qt_${_code}.qm" "${_source}")
  endforeach()

  # The resource compiler waits for the catalogues: they are listed in the .qrc.
  _pentimor_add_generated_qrc(${target} orvellib_translations /translate "${_entries}")
endfunction()
