# The AppStream metainfo is written from its template with the build's settings (version,
# release date, store page, developer, screenshot address). The store settings may hold any
# bytes, so they go in as XML text: & < > " ' escaped, so a value never ends an element or
# starts one.

function(pupcare_xml_text out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  string(REPLACE "\"" "&quot;" value "${value}")
  string(REPLACE "'" "&apos;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Writes the metainfo from its template; reads PROJECT_VERSION, PUPCARE_RELEASE_DATE,
# PUPCARE_DEVELOPER_ID, PUPCARE_HOMEPAGE and PUPCARE_SCREENSHOT_BASE_URL.
function(pupcare_write_metainfo template output)
  foreach(setting PROJECT_VERSION PUPCARE_RELEASE_DATE PUPCARE_DEVELOPER_ID PUPCARE_HOMEPAGE
                  PUPCARE_SCREENSHOT_BASE_URL)
    pupcare_xml_text(${setting} "${${setting}}")
  endforeach()
  configure_file("${template}" "${output}" @ONLY)
endfunction()
