# The desktops that players start the game on, each as it hands its settings to a Qt
# application: the environment its session sets and the files it writes, all in `work`.
# Source it after session.sh and call use_desktop NAME after start_xvfb (Large Text goes into
# the X server's resources).
#   bare          no desktop: what a plain X server gives
#   gnome         GNOME: GTK's settings through Qt's gtk3 theme, Cantarell 11
#   gnome-large   GNOME with Large Text (text scaling 1.25, which X11 hands on as Xft.dpi)
#   gnome-dark    GNOME with Adwaita-dark chosen in GTK's settings
#   gnome-dark-env  GNOME with Adwaita-dark asked for by GTK_THEME
#   kde           KDE Plasma: its kdeglobals, Noto Sans 10
#   kde-dark      KDE Plasma with Breeze Dark's colours
#   kde-large     KDE Plasma with its font made larger, 14 pt
#   xfce          Xfce: GTK's settings, Sans 10
desktop_names=(bare gnome gnome-large gnome-dark gnome-dark-env kde kde-dark kde-large xfce)

# A desktop session sets these itself; a test runner's own must not leak into the game.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    KDE_SESSION_VERSION GTK_THEME QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
    QT_FONT_DPI

gtk_settings() {
    mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
    printf '[Settings]\ngtk-font-name=%s\ngtk-theme-name=%s\n' "$1" "$2" \
        >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    [[ ${3:-} == dark ]] && echo 'gtk-application-prefer-dark-theme=1' \
        >>"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    return 0
}

kde_globals() {
    local file=$XDG_CONFIG_HOME/kdeglobals size=10
    [[ ${1:-} == large ]] && size=14
    printf '[General]\nfont=Noto Sans,%s,-1,5,50,0,0,0,0,0\n' "$size" >"$file"
    [[ ${1:-} == dark ]] || return 0
    # Breeze Dark's own groups, as Plasma writes them when the scheme is chosen.
    cat >>"$file" <<'EOF'
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=49,54,59
BackgroundAlternate=64,69,76
ForegroundNormal=239,240,241
ForegroundInactive=189,195,199
DecorationFocus=61,174,233

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=189,195,199
DecorationFocus=61,174,233

[Colors:Button]
BackgroundNormal=49,54,59
BackgroundAlternate=64,69,76
ForegroundNormal=239,240,241
ForegroundInactive=189,195,199
DecorationFocus=61,174,233

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
EOF
}

# use_desktop NAME: makes what follows start as NAME's session starts an application.
use_desktop() {
    export XDG_CONFIG_HOME=$work/config
    mkdir -p "$XDG_CONFIG_HOME"
    case $1 in
        bare) ;;
        gnome | gnome-large | gnome-dark | gnome-dark-env)
            export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
            if [[ $1 == gnome-dark ]]; then
                gtk_settings "Cantarell 11" Adwaita-dark dark
            else
                gtk_settings "Cantarell 11" Adwaita
            fi
            [[ $1 == gnome-dark-env ]] && export GTK_THEME=Adwaita:dark
            if [[ $1 == gnome-large ]]; then
                echo 'Xft.dpi: 120' | xrdb -merge - || fail "xrdb could not set Xft.dpi"
            fi
            ;;
        kde | kde-dark | kde-large)
            export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE DESKTOP_SESSION=plasma \
                KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
            kde_globals "${1#kde-}"
            ;;
        xfce)
            export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_DESKTOP=xfce DESKTOP_SESSION=xfce
            gtk_settings "Sans 10" Adwaita
            ;;
        *) fail "no desktop called $1 (known: ${desktop_names[*]})" ;;
    esac
}

# The Japanese gothic fonts a player may have instead of Noto's: the Debian packages that
# hold each, and the family it gives.
declare -gA japanese_font_packages=(
    [noto]="" [ipa]=fonts-ipafont-gothic [vl]=fonts-vlgothic [takao]=fonts-takao-gothic
)

# use_japanese_font NAME CACHE: fontconfig sees the Latin fonts and, of the Japanese ones, NAME
# alone. The packages are unpacked into CACHE once; nothing is installed.
use_japanese_font() {
    local name=$1 cache=$2 dirs package
    dirs="<dir>/usr/share/fonts/truetype/dejavu</dir><dir>/usr/share/fonts/opentype/cantarell</dir>"
    if [[ $name == noto ]]; then
        dirs+="<dir>/usr/share/fonts/opentype/noto</dir>"
    else
        package=${japanese_font_packages[$name]:?no Japanese font called $name}
        if [[ ! -d $cache/$package ]]; then
            mkdir -p "$cache/download"
            (cd "$cache/download" && apt-get download -q "$package" >/dev/null) ||
                fail "apt-get could not download $package"
            dpkg-deb -x "$cache/download/${package}"_*.deb "$cache/$package.partial" &&
                mv "$cache/$package.partial" "$cache/$package"
            rm -f "$cache/download/${package}"_*.deb
        fi
        dirs+="<dir>$cache/$package/usr/share/fonts</dir>"
    fi
    cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  $dirs
  <cachedir>$work/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
    export FONTCONFIG_FILE=$work/fonts.conf
}
