# Shared by the scripts that look at the game's window: what its portrait wells and a text
# field show.
# Source it after session.sh; `window` names the game's main window. The places are the
# controls' own, from layout.sh.

# Prints how much the pixels in a rectangle of the window's content (below the menu bar)
# vary: 0 for an empty well on the white window.
#   spread LEFT TOP WIDTH HEIGHT
spread() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local menu=$((HEIGHT - window_height))
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -crop "${3}x${4}+${1}+$(($2 + menu))" +repage \
        -format '%[fx:standard_deviation]' info:
}
# spread_control NAME: the whole of a control of layout.sh.
spread_control() {
    local -a box
    read -ra box <<<"${control[$1]}"
    spread "${box[@]}"
}
mao_well() { spread_control ImageWell1; }
trio_well() { spread_control ImageWell6; }
whole_window() { spread 0 0 "$window_width" "$window_height"; }
# Inside the frame of the text field of the Demon King's anger, which starts at 30: the first
# 40 pixels, where the text stands.
anger_text() {
    local -a box
    read -ra box <<<"${control[isyutohp]}"
    spread $((box[0] + 3)) $((box[1] + 3)) 40 14
}
shows_picture() { awk -v s="$1" 'BEGIN { exit !(s > 0.05) }'; }

# Waits, up to ten seconds, until WHAT (a function above) shows a picture, or text.
wait_for_picture() {
    local what=$1 value=""
    for _ in $(seq 50); do
        value=$($what)
        shows_picture "$value" && return
        sleep 0.2
    done
    fail "$what shows no picture (spread $value)"
}

expect_empty() {
    local value
    value=$($1)
    shows_picture "$value" && fail "$1 shows a picture that should not be there (spread $value)"
    return 0
}
