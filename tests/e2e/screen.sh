# Shared by the scripts that look at the game's window: what its portrait wells and a text
# field show.
# Source it after session.sh; `window` names the game's main window.

# Prints how much the pixels in a rectangle of the window's content (below the menu bar)
# vary: 0 for an empty well on the white window.
#   spread LEFT TOP WIDTH HEIGHT
spread() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local menu=$((HEIGHT - 517))
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -crop "${3}x${4}+${1}+$(($2 + menu))" +repage \
        -format '%[fx:standard_deviation]' info:
}
mao_well() { spread 19 11 126 114; }
trio_well() { spread 4 259 187 114; }
whole_window() { spread 0 0 777 517; }
# Inside the text field of the Demon King's anger, which starts at 30.
anger_text() { spread 288 89 40 14; }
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
