# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the files that name the program outside its window, in every
# language, from the catalogue; each only where it is asked for:
#   DESKTOP    the desktop entry (template data/org.varno.varno.desktop.in)
#   METAINFO   AppStream's metadata (template data/org.varno.varno.metainfo.xml.in)
#   MANIFESTS  a folder for the page's manifests: manifest.webmanifest in
#              Russian, manifest.<language>.webmanifest in each other
#              language (template app/web/site/manifest.webmanifest.in)
#   PAGE       the page with its <noscript> in every language (template
#              app/web/site/index.html, @VARNO_NOSCRIPT@)
# A template names a text by its id, @app.summary@; a manifest's also takes
# @lang@. Given: LANGUAGES and POS, the languages besides Russian and their
# .po files (cmake/languages.cmake); POT, po/varno.pot; TOP, the source
# folder; WORK, a folder of this script's own; MSGFMT.
#
# The desktop entry and AppStream are merged by msgfmt --desktop and --xml,
# the tools made for them: they know each format's escaping, which keys and
# elements a translation gives, and where it goes. They look a translation
# up by the English words of the template, while this catalogue names a text
# by its id (msgctxt) and writes it in Russian; so each language gets a
# small .po of its own here, from the English of the texts the templates use
# to its words. No tool writes a web app manifest or a page's <noscript>:
# those are filled in here, with the words the program shows.
cmake_minimum_required(VERSION 3.25)
foreach(v LANGUAGES POS POT TOP WORK MSGFMT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "identity_files.cmake: -D${v}= is not given")
  endif()
endforeach()
string(ASCII 1 kBackslash)
foreach(v DESKTOP METAINFO PAGE)
  if(DEFINED ${v})
    get_filename_component(folder ${${v}} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
  endif()
endforeach()
if(DEFINED MANIFESTS)
  file(MAKE_DIRECTORY ${MANIFESTS})
endif()

# A PO string's words, for the escapes msgfmt reads that a text may use.
function(unescape escaped out)
  string(REPLACE "\\\\" "${kBackslash}" s "${escaped}")
  string(REPLACE "\\\"" "\"" s "${s}")
  string(REPLACE "\\n" "\n" s "${s}")
  string(REPLACE "\\t" "\t" s "${s}")
  if(s MATCHES "\\\\")
    message(FATAL_ERROR "identity_files.cmake: write the character itself, not its escape, in: ${escaped}")
  endif()
  string(REPLACE "${kBackslash}" "\\" s "${s}")
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

# The texts of a .po as msgfmt takes them: <prefix> lists their ids
# (msgctxt), <prefix><id>.msgid is one's Russian and <prefix><id> its
# words, unless the translation is fuzzy or empty.
function(read_po po prefix)
  file(STRINGS ${po} lines ENCODING UTF-8)
  # A last line that starts a text ends the one before it.
  list(APPEND lines "msgctxt \"\"")
  set(ids "")
  set(field "")
  set(context "")
  set(fuzzy FALSE)
  set(next_fuzzy FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#,.*fuzzy")
      set(next_fuzzy TRUE)
      continue()
    elseif(line MATCHES "^#")  # comments, and texts the sources no longer have (#~)
      continue()
    endif()
    if(line MATCHES "^msgctxt \"" OR (line MATCHES "^msgid \"" AND NOT field STREQUAL "msgctxt"))
      if(NOT context STREQUAL "")
        list(APPEND ids "${context}")
        unescape("${msgid}" russian)
        set(${prefix}${context}.msgid "${russian}" PARENT_SCOPE)
        if(NOT fuzzy AND NOT msgstr STREQUAL "")
          unescape("${msgstr}" words)
          set(${prefix}${context} "${words}" PARENT_SCOPE)
        endif()
      endif()
      set(context "")
      set(msgid "")
      set(msgstr "")
      set(fuzzy ${next_fuzzy})
      set(next_fuzzy FALSE)
    endif()
    if(line MATCHES "^(msgctxt|msgid|msgstr) \"(.*)\"$")
      set(field ${CMAKE_MATCH_1})
      set(part "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^\"(.*)\"$")
      set(part "${CMAKE_MATCH_1}")
    else()  # msgid_plural, msgstr[n]: no text of this program has plurals
      set(field "")
      continue()
    endif()
    if(field STREQUAL "msgctxt")
      string(APPEND context "${part}")
    elseif(field STREQUAL "msgid")
      string(APPEND msgid "${part}")
    elseif(field STREQUAL "msgstr")
      string(APPEND msgstr "${part}")
    endif()
  endforeach()
  set(${prefix} "${ids}" PARENT_SCOPE)
endfunction()

# Words as each format writes them.
function(escape format words out)
  set(s "${words}")
  if(format STREQUAL "xml")
    string(REPLACE "&" "&amp;" s "${s}")
    string(REPLACE "<" "&lt;" s "${s}")
    string(REPLACE ">" "&gt;" s "${s}")
  else()  # json, po, desktop: C's escapes, as each reads them
    string(REPLACE "\\" "\\\\" s "${s}")
    if(NOT format STREQUAL "desktop")
      string(REPLACE "\"" "\\\"" s "${s}")
    endif()
    string(REPLACE "\n" "\\n" s "${s}")
    string(REPLACE "\t" "\\t" s "${s}")
  endif()
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

# <out> the words of the text <id> in <language> as the program shows them:
# its Russian where the translation lacks it or was made for other Russian
# words; <out>_translated whether it was translated.
function(words language id out)
  if(DEFINED ${language}${id} AND "${${language}${id}.msgid}" STREQUAL "${pot${id}.msgid}")
    set(${out} "${${language}${id}}" PARENT_SCOPE)
    set(${out}_translated TRUE PARENT_SCOPE)
  else()
    set(${out} "${pot${id}.msgid}" PARENT_SCOPE)
    set(${out}_translated FALSE PARENT_SCOPE)
  endif()
endfunction()

# The ids a template names, each a text of the catalogue.
function(template_ids template out)
  file(READ ${template} content)
  string(REGEX MATCHALL "@[a-z0-9_]+\\.[a-z0-9_.]+@" found "${content}")
  list(TRANSFORM found REPLACE "@" "")
  list(REMOVE_DUPLICATES found)
  foreach(id IN LISTS found)
    if(NOT id IN_LIST pot)
      message(FATAL_ERROR "${template}: @${id}@ is not a text of po/varno.pot")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Writes <out> from <template> in <language>, its words escaped for <format>.
function(fill template out format language)
  template_ids(${template} ids)
  foreach(id IN LISTS ids)
    words(${language} ${id} w)
    escape(${format} "${w}" ${id})
  endforeach()
  string(REPLACE "_" "-" lang ${language})  # as a web page writes a language
  configure_file(${template} ${out} @ONLY)
endfunction()

# Writes <out> from <template>, a desktop entry or AppStream (<format>
# desktop or xml), with every language msgfmt can merge into it.
function(merge template format out)
  # The desktop and the software centre show English where they find no
  # translation: the template is filled in English, and every other
  # language merged in as a translation of it.
  if(NOT "en" IN_LIST LANGUAGES)
    message(FATAL_ERROR "The desktop entry and AppStream speak English where no translation serves: "
                        "po/LINGUAS must name en")
  endif()
  get_filename_component(name ${template} NAME)
  string(REGEX REPLACE "\\.in$" "" work ${WORK}/${name})
  fill(${template} ${work}/${name} ${format} en)
  template_ids(${template} ids)

  # Each language's .po from the English to its words. In English the menu
  # and the software centre call the program Varno, as the template writes;
  # every other language calls it as its window's title does.
  file(REMOVE_RECURSE ${work}/po)
  set(merged ru ${LANGUAGES})
  list(REMOVE_ITEM merged en)
  string(JOIN "\n" linguas ${merged})
  file(WRITE ${work}/po/LINGUAS "${linguas}\n")
  foreach(language IN LISTS merged)
    set(po "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n")
    foreach(id window.title ${ids})
      words(${language} ${id} w)
      if(NOT w_translated)
        continue()  # the English stands
      endif()
      if(id STREQUAL "window.title")
        set(english Varno)
      else()
        words(en ${id} english)
      endif()
      # msgfmt --xml looks an element's words up as the file writes them.
      if(format STREQUAL "xml")
        escape(xml "${english}" english)
      endif()
      # One English can have only one translation.
      string(MD5 hash "${english}")
      if(DEFINED seen_${language}_${hash})
        if(NOT "${seen_${language}_${hash}}" STREQUAL "${w}")
          message(FATAL_ERROR "${template}: two texts say '${english}' in English but differ in ${language}")
        endif()
        continue()
      endif()
      set(seen_${language}_${hash} "${w}")
      escape(po "${english}" key)
      escape(po "${w}" value)
      string(APPEND po "\nmsgid \"${key}\"\nmsgstr \"${value}\"\n")
    endforeach()
    file(WRITE ${work}/po/${language}.po "${po}")
  endforeach()
  execute_process(COMMAND ${MSGFMT} --${format} --template=${work}/${name} -d ${work}/po -o ${out}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgfmt --${format} failed on ${template}")
  endif()
  # msgfmt writes a key's translations before the key; the key goes first,
  # as the entry has always been written and as one reads it.
  if(format STREQUAL "desktop")
    file(READ ${out} content)
    string(REGEX MATCHALL "\n[A-Za-z0-9-]+\\[" keys "${content}")
    list(TRANSFORM keys REPLACE "[\n[]" "")
    list(REMOVE_DUPLICATES keys)
    foreach(key IN LISTS keys)
      string(REGEX REPLACE "\n((${key}\\[[^]\n]+\\]=[^\n]*\n)+)(${key}=[^\n]*\n)" "\n\\3\\1" content "${content}")
    endforeach()
    file(WRITE ${out} "${content}")
  endif()
endfunction()

# Russian is the sources' own language: the template's words.
read_po(${POT} pot)
foreach(language po IN ZIP_LISTS LANGUAGES POS)
  read_po(${po} ${language})
endforeach()
foreach(id IN LISTS pot)
  set(ru${id} "${pot${id}.msgid}")
  set(ru${id}.msgid "${pot${id}.msgid}")
endforeach()
set(written "")

if(DEFINED DESKTOP)
  merge(${TOP}/data/org.varno.varno.desktop.in desktop ${DESKTOP})
  list(APPEND written ${DESKTOP})
endif()
if(DEFINED METAINFO)
  merge(${TOP}/data/org.varno.varno.metainfo.xml.in xml ${METAINFO})
  list(APPEND written ${METAINFO})
endif()

if(DEFINED MANIFESTS)
  foreach(language ru ${LANGUAGES})
    if(language STREQUAL "ru")
      set(out ${MANIFESTS}/manifest.webmanifest)
    else()
      set(out ${MANIFESTS}/manifest.${language}.webmanifest)
    endif()
    fill(${TOP}/app/web/site/manifest.webmanifest.in ${out} json ${language})
    list(APPEND written ${out})
  endforeach()
  # A language no longer shipped leaves no manifest behind: the service
  # worker would cache it, and a server would still serve it.
  file(GLOB manifests ${MANIFESTS}/manifest.*.webmanifest)
  list(REMOVE_ITEM manifests ${written})
  if(manifests)
    file(REMOVE ${manifests})
  endif()
endif()

if(DEFINED PAGE)
  # Without scripts the page cannot tell the language: it says it in all.
  set(VARNO_NOSCRIPT "")
  foreach(language ru ${LANGUAGES})
    words(${language} page.noscript w)
    if(w_translated OR language STREQUAL "ru")
      escape(xml "${w}" w)
      string(REPLACE "_" "-" lang ${language})
      string(APPEND VARNO_NOSCRIPT "<p lang=\"${lang}\">${w}</p>")
    endif()
  endforeach()
  configure_file(${TOP}/app/web/site/index.html ${PAGE} @ONLY)
  list(APPEND written ${PAGE})
endif()

# configure_file leaves a file that would not change as it was: the build
# is told they are all new.
file(TOUCH ${written})
