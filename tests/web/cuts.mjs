// What every browser engine is asked of the page at any size: an expression, evaluated in the
// page, that gives what is cut on each minion's page as the page lies now, one line for each
// fault: a field whose initial text shows only in part, a tab whose caption takes two lines, a
// label whose text overflows its box, a control reaching off the screen's sides, the page
// scrolling sideways. It turns the pages by clicks and comes back to the first; it waits on
// nothing, so that a driver that runs no promises can ask it too.
export const CUTS = `(() => {
    const faults = [];
    const screen = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > screen) {
        faults.push('the page is ' + document.documentElement.scrollWidth + ' px wide, scrolling sideways');
    }
    const shown = (element) => element.checkVisibility();
    const lines = (element) => {
        const range = document.createRange();
        range.selectNodeContents(element);
        return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
    };
    for (const tab of document.querySelectorAll('#TabPanel1 [role="tab"]')) {
        tab.click();
        for (const element of document.querySelectorAll('#game input, #game textarea')) {
            if (shown(element) && element.scrollWidth > element.clientWidth) {
                faults.push(element.id + ' shows ' + element.clientWidth + ' px of its ' + element.scrollWidth + ' px text');
            }
        }
        for (const element of document.querySelectorAll('#game .label')) {
            if (shown(element) && (element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight)) {
                faults.push(element.id + '\\'s text overflows its box');
            }
        }
        for (const element of document.querySelectorAll('#game [role="tab"]')) {
            if (lines(element) !== 1) faults.push(element.id + '\\'s caption takes ' + lines(element) + ' lines');
        }
        for (const element of document.querySelectorAll('#game .content > *, #game .page > *')) {
            const box = element.getBoundingClientRect();
            if (shown(element) && (box.left < -0.5 || box.right > screen + 0.5)) {
                faults.push(element.id + ' spans ' + Math.round(box.left) + '..' + Math.round(box.right) + ' px of ' + screen);
            }
        }
    }
    document.getElementById('TabPanel1-tab1').click();
    return [...new Set(faults)];
})()`;
