# Store settings with XML's special characters must come out of the metainfo as text, leaving
# it well-formed and valid: writes it from the real template with such values and validates it.
#
#   cmake -DSOURCE_DIR=. -DWORK_DIR=/tmp/x -P tests/cmake/MetainfoTest.cmake

include(${SOURCE_DIR}/cmake/Metainfo.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
set(PROJECT_VERSION 1.2.3)
set(PUPCARE_RELEASE_DATE 2026-12-25)
set(PUPCARE_DEVELOPER_ID [[Tom & Jerry's <studio> "fun" </developer_name><name>Other</name>]])
set(PUPCARE_HOMEPAGE "https://play.example.org/store/apps/details?id=com.x&y=1")
set(PUPCARE_SCREENSHOT_BASE_URL "https://shots.example.org/a?b=1&c=2")
set(output "${WORK_DIR}/metainfo.xml")
pupcare_write_metainfo("${SOURCE_DIR}/packaging/com.pupcare.game.metainfo.xml.in" "${output}")

execute_process(COMMAND appstreamcli validate --no-net "${output}" RESULT_VARIABLE status OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the metainfo written with awkward settings does not validate:\n${said}")
endif()
file(READ "${output}" text)
string(FIND "${text}" "<developer_name>Tom &amp; Jerry&apos;s &lt;studio&gt; &quot;fun&quot; &lt;/developer_name&gt;" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the developer's name is not kept as text:\n${text}")
endif()
string(FIND "${text}" "<url type=\"homepage\">https://play.example.org/store/apps/details?id=com.x&amp;y=1</url>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the homepage is not kept as text:\n${text}")
endif()
message(STATUS "metainfo: awkward settings stay text and the file validates")
