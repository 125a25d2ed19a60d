# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the packages'
# files carry the build's date (SOURCE_DATE_EPOCH of the configuration, see
# cmake/SourceVersion.cmake), so that two runs of cpack on the same sources
# give the same packages.
if(CPACK_WT_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_WT_SOURCE_DATE_EPOCH})
endif()
