# The main window's numbers as the scripts that play and look at the game need them, copied
# from the game's own table of it in ui/Layout.h: kWindow (the window's content, which lies
# below the menu bar, and its largest size) and the rows of kControls named below. Sourced by
# session.sh. Shell scripts cannot read the C++ table, so e2e.window (play.sh window) compares
# these with it and fails when they part.

window_width=777
window_height=517
window_max=32000  # wide and high alike

# Controls by their name in the table: LEFT TOP WIDTH HEIGHT in the window's content.
declare -gA control=(
    [PushButton3]="366 297 80 19"  # 飴 on page 1, clicked at its centre: 406,306
    [PushButton4]="366 364 80 19"  # 説得 on page 1
    [ImageWell1]="19 11 126 114"   # the Demon King's portrait
    [ImageWell6]="4 259 187 114"   # the captors' portrait
    [isyutohp]="285 86 55 20"      # the Demon King's anger
    [TextArea0]="374 51 364 119"   # the Demon King's profile
    [TextArea1]="458 297 280 166"  # the first minion's profile, on page 1
)

# centre NAME: prints the middle of a control, X and Y in the window's content.
centre() {
    local -a box
    read -ra box <<<"${control[$1]}"
    echo "$((box[0] + box[2] / 2)) $((box[1] + box[3] / 2))"
}

# layout_disagreements LAYOUT_H: prints, one a line, each number above that the table in
# LAYOUT_H does not hold; prints nothing when they agree. The table's rows span several lines
# and their fields are designated initialisers (".left = 366"), which is all this relies on.
layout_disagreements() {
    local flat name field value row
    local -a fields wanted
    flat=$(tr '\\\n' '  ' 2>/dev/null <"$1") || { echo "cannot read $1"; return; }
    # kWindow's braces hold no other braces; a row of the table runs from its X( to the next.
    local window_pattern='kWindow *= *[{][^}]*[}]' row_pattern='X[(][A-Za-z]+, *NAME,([^X]|X[^(])*'
    [[ $flat =~ $window_pattern ]] || { echo "no kWindow in $1"; return; }
    row=${BASH_REMATCH[0]}
    for field in width=$window_width height=$window_height maxWidth=$window_max maxHeight=$window_max; do
        layout_field "$row" "${field%=*}" "${field#*=}" || echo "kWindow .${field%=*} is not ${field#*=}"
    done
    fields=(left top width height)
    for name in "${!control[@]}"; do
        [[ $flat =~ ${row_pattern/NAME/$name} ]] || { echo "no row $name in $1"; continue; }
        row=${BASH_REMATCH[0]}
        read -ra wanted <<<"${control[$name]}"
        for value in 0 1 2 3; do
            layout_field "$row" "${fields[value]}" "${wanted[value]}" ||
                echo "$name .${fields[value]} is not ${wanted[value]}"
        done
    done
}

# layout_field ROW FIELD VALUE: whether ROW sets FIELD to VALUE.
layout_field() {
    local pattern="[.]$2 *= *([0-9]+)"
    [[ $1 =~ $pattern ]] && [[ ${BASH_REMATCH[1]} == "$3" ]]
}
