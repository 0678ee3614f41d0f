# Sourced by make.sh: makes sure every tool the asset pipeline runs is present.
# Missing ones are installed from Debian (as root directly, else through sudo);
# without either, it prints the exact apt-get line and stops.

# "command-or-test  debian-package" pairs. A test starting with "font:" asks
# fontconfig for a family (underscores stand for spaces), because rsvg-convert
# silently falls back to another font when the one a picture names is not installed.
# "py:" imports a Python module (the packing step's picture library).
# "pkg:" asks pkg-config for a library (the music's loop check plays it through SDL_mixer).
ASSET_TOOLS=(
  "rsvg-convert librsvg2-bin"
  "convert imagemagick"
  "montage imagemagick"
  "sox sox"
  "lame lame"
  "text2wave festival"
  "file:/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice festvox-us-slt-hts"
  "python3 python3"
  "py:PIL python3-pil"
  "fc-list fontconfig"
  "mp3:sox libsox-fmt-mp3"
  "c++ g++"
  "pkg-config pkg-config"
  "pkg:SDL2_mixer libsdl2-mixer-dev"
  "font:Cherry_Bomb fonts-cherrybomb"
  "file:/usr/share/fonts/truetype/andika/Andika-Bold.ttf fonts-sil-andika"
)

asset_tool_present() {
  local test=$1
  case $test in
    font:*) # the whole list is read first: grep -q closing a pipe early would fail it under pipefail
      local family=${test#font:} families
      families=$(fc-list : family 2>/dev/null || true)
      grep -qF -- "${family//_/ }" <<<"$families" ;;
    file:*) [[ -f ${test#file:} ]] ;;
    py:*) python3 -c "import ${test#py:}" 2>/dev/null ;;
    pkg:*) command -v pkg-config >/dev/null && pkg-config --exists "${test#pkg:}" ;;
    mp3:*) command -v sox >/dev/null && [[ $(sox -h 2>/dev/null) == *"FILE FORMATS:"*" mp3 "* ]] ;;
    *) command -v "$test" >/dev/null 2>&1 ;;
  esac
}

check_asset_tools() {
  local missing=() entry test pkg
  for entry in "${ASSET_TOOLS[@]}"; do
    read -r test pkg <<<"$entry"
    asset_tool_present "$test" || missing+=("$pkg")
  done
  ((${#missing[@]} == 0)) && return 0
  # de-duplicate while keeping the order
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  local line="apt-get install -y ${missing[*]}"
  echo "assets: missing tools, installing: ${missing[*]}" >&2
  if [[ $(id -u) == 0 ]]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive $line
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $line
  else
    echo "assets: cannot install as this user. Run as root:" >&2
    echo "  apt-get update && $line" >&2
    return 1
  fi
  fc-cache -f >/dev/null 2>&1 || true
  for entry in "${ASSET_TOOLS[@]}"; do
    read -r test pkg <<<"$entry"
    asset_tool_present "$test" || { echo "assets: $test still missing after installing $pkg" >&2; return 1; }
  done
}
