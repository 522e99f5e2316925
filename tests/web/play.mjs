// Plays the web build in headless Chromium, each scenario in a tab of its own: the window as
// the page first shows it, before and after the module runs; a Persuade turn with a name
// typed through an input method and the player trying to act behind its boxes; what a screen
// reader is told; the desktop window at its table's places; phones' touch screens, upright and
// on their side, played by taps; the input a player should not give but will;
// and the ending with もう一度. Every scenario is played even when one fails, and each failure
// is told with its scenario and kept as a screenshot.
//   node play.mjs SCREENSHOT_DIR SITE_URL
import { join } from 'node:path';
import { Chromium, sleep } from './chromium.mjs';
import { CANDY_WORKS, FIRST_TEXTS, persuasionFails, SNAPS } from './texts.mjs';

const [shots, url] = process.argv.slice(2);
const browser = new Chromium();
const evaluate = (expression) => browser.evaluate(expression);

setTimeout(async () => {
    console.error('FAIL: the test took longer than four minutes');
    await browser.close();
    process.exit(1);
}, 240000).unref();

// Long texts (a 100,000-character name) are cut short in messages.
const show = (value) => {
    const text = JSON.stringify(value);
    return text.length > 160 ? `${text.slice(0, 120)}… (${String(value).length} characters)` : text;
};
const fail = (why) => { throw new Error(why); };
function expect(what, actual, expected) {
    if (actual !== expected) fail(`${what} is ${show(actual)}, expected ${show(expected)}`);
}

// While a page loads or reloads, an expression may meet a document still being parsed or no
// document at all; that is "not yet", and only the last such error is told if the wait runs out.
async function waitFor(what, expression, seconds = 10) {
    let lastError = '';
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        try {
            const value = await evaluate(expression);
            if (value) return value;
        } catch (error) {
            lastError = ` (last: ${error.message})`;
        }
        await sleep(50);
    }
    fail(`${what} did not happen within ${seconds} s${lastError}`);
}

const NOT_YET = '準備中です。少しお待ちください…';
const valueOf = (id) => evaluate(`document.getElementById('${id}').value`);
const boxText = () => evaluate(`(() => {
    const box = document.getElementById('box');
    return box.open ? document.getElementById('box-text').textContent : null;
})()`);
const announced = () => evaluate(`document.getElementById('announcer').textContent`);
const visible = (selector) => evaluate(`(() => {
    const element = document.querySelector(${JSON.stringify(selector)});
    return element !== null && element.checkVisibility();
})()`);
// An element's box on the screen, after any scaling of the window.
const rectOf = (id) => evaluate(`(() => {
    const r = document.getElementById('${id}').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, x: r.x + r.width / 2,
             y: r.y + r.height / 2 };
})()`);
const clickOn = async (id) => { const { x, y } = await rectOf(id); await browser.click(x, y); };
const tapOn = async (id) => { const { x, y } = await rectOf(id); await browser.tap(x, y); };
const enter = () => browser.key('Enter', 'Enter', 13, { text: '\r' });
const escape = () => browser.key('Escape', 'Escape', 27);
const ctrlTab = (shift = false) => browser.key('Tab', 'Tab', 9, { modifiers: shift ? 10 : 2 });

async function firstTexts(what) {
    for (const [id, text] of Object.entries(FIRST_TEXTS)) expect(`${what}: ${id}`, await valueOf(id), text);
    expect(`${what}: the selected tab`, await evaluate(
        `document.querySelector('#TabPanel1 [aria-selected="true"]')?.id ?? null`), 'TabPanel1-tab1');
}

// Waits for the box to open, and checks what it says and its title.
async function boxSays(what, text, seconds = 10) {
    const shown = await waitFor(what, `(() => {
        const box = document.getElementById('box');
        return box.open && document.getElementById('box-text').textContent;
    })()`, seconds);
    expect(what, shown, text);
    expect(`${what}: its title`, await evaluate(`document.getElementById('box-title').textContent`),
        '勇者救出大作戦');
}
const boxCloses = (what) => waitFor(`${what} closing`, `!document.getElementById('box').open`);

async function waitReady(what) {
    await waitFor(`${what} getting ready`, `document.documentElement.dataset.state === 'ready'`);
    expect(`${what}: the status line`, await evaluate(`document.getElementById('status').textContent`), '');
}

// A new tab on the page, ready to play; a phone's screen (SCREEN: [width, height], touch, the
// pixel ratio of a phone) is set before it loads.
async function openPage({ screen = null } = {}) {
    await browser.openTab();
    if (screen) {
        await browser.send('Emulation.setDeviceMetricsOverride',
            { width: screen[0], height: screen[1], deviceScaleFactor: 3, mobile: true });
        await browser.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    }
    await browser.send('Page.navigate', { url });
    await waitReady('the page');
}

// A new tab whose requests all reach the network, where the test can hold or change them: what
// an earlier visit's service worker kept would never reach it.
async function openNetworkTab() {
    await browser.openTab();
    await browser.send('Network.enable');
    await browser.send('Network.setBypassServiceWorker', { bypass: true });
}

// A new tab on the page with one of the module's files held back until `meanwhile` has played;
// then the game gets ready. FILE is a pattern: the files' names hold their content's digest.
async function holdingTheModule(file, meanwhile) {
    await openNetworkTab();
    await browser.send('Fetch.enable', { patterns: [{ urlPattern: `*${file}*` }] });
    let held = null;
    const stop = browser.onEvent(({ method, params }) => {
        if (method === 'Fetch.requestPaused') held = params.requestId;
    });
    try {
        await browser.send('Page.navigate', { url });
        await waitFor('the first state being parsed', `document.getElementById('status') !== null`);
        for (let i = 0; i < 200 && held === null; ++i) await sleep(50);
        if (held === null) fail(`the page never asked for ${file}`);
        await meanwhile();
        await browser.send('Fetch.continueRequest', { requestId: held });
        await browser.send('Fetch.disable');
        await waitFor(`the page getting ready once ${file} came`,
            `document.documentElement.dataset.state === 'ready'`);
    } finally {
        stop();
    }
}

// The page comes back from a reload (or もう一度): a new document, ready.
async function afterReload(what, reload) {
    await evaluate('window.velmoranOldPage = true');
    await reload();
    await waitFor(`${what}: the page reloading`,
        `!window.velmoranOldPage && document.documentElement.dataset.state === 'ready'`, 20);
    expect(`${what}: the status line`, await evaluate(`document.getElementById('status').textContent`), '');
}

// Replaces a field's text as the player would: the field clicked, all of it selected, the new
// text put in its place (nothing, for an empty text).
async function replaceText(id, text) {
    await clickOn(id);
    await browser.key('KeyA', 'a', 65, { modifiers: 2, commands: ['selectAll'] });
    if (text === '') await browser.key('Backspace', 'Backspace', 8);
    else await browser.send('Input.insertText', { text });
    expect(`${id} after its text was replaced`, await valueOf(id), text);
}

// The mean colour of a rectangle's pixels, as [red, green, blue].
const meanOf = (pixels) => [16, 8, 0].map((shift) =>
    pixels.reduce((sum, pixel) => sum + ((pixel >> shift) & 0xff), 0) / pixels.length);

// What is wrong, on a phone, with the sizes of what is on the screen as drawn (after any
// scaling): a button, tab or menu item under 44x44 px, a field under 44 px tall or with text
// under 16 px, any text under 12 px, a control drawn with no size or reaching off the screen's
// sides, two controls drawn over each other. One line for each fault.
const phoneFaults = () => evaluate(`(() => {
    const faults = [];
    const shown = (element) => element.checkVisibility({ visibilityProperty: true });
    const named = (element) => '#' + (element.id || element.closest('[id]').id) +
        (element.textContent.trim() ? ' ' + JSON.stringify(element.textContent.trim().slice(0, 8)) : '');
    // How much the window is drawn scaled from the sizes the style sheet gives (the width of
    // the whole window, so that rounding to whole pixels hardly counts), and sizes to a tenth.
    const window_ = document.querySelector('#game .window');
    const scale = window_ && window_.offsetWidth ? window_.getBoundingClientRect().width / window_.offsetWidth : 1;
    const scaleOf = (element) => element.closest('#game') ? scale : 1;
    const px = (value) => Math.round(value * 10) / 10;
    for (const element of document.querySelectorAll('button')) {
        if (!shown(element)) continue;
        const { width, height } = element.getBoundingClientRect();
        if (width < 44 || height < 44) faults.push(named(element) + ' is drawn ' + px(width) + 'x' + px(height) + ' px');
    }
    for (const element of document.querySelectorAll('input, textarea')) {
        if (!shown(element)) continue;
        const { height } = element.getBoundingClientRect();
        const size = parseFloat(getComputedStyle(element).fontSize) * scaleOf(element);
        if (height < 44) faults.push(named(element) + ' is drawn ' + px(height) + ' px tall');
        if (px(size) < 16) faults.push(named(element) + '\\'s text is drawn at ' + px(size) + ' px');
    }
    const texts = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let text; (text = texts.nextNode());) {
        const holder = text.parentElement;
        if (!text.textContent.trim() || holder.closest('script, style, noscript') || !shown(holder)) continue;
        const size = parseFloat(getComputedStyle(holder).fontSize) * scaleOf(holder);
        if (px(size) < 12) faults.push(named(holder) + '\\'s text is drawn at ' + px(size) + ' px');
    }
    const screen = document.documentElement.clientWidth;
    // Where a control is laid out: one that sticks to the screen's edge as the page scrolls
    // (the levels' strips) floats over the page by design, and is measured where it stands.
    const laidOut = (element) => {
        if (getComputedStyle(element).position !== 'sticky') return element.getBoundingClientRect();
        const stuck = element.style.position;
        element.style.position = 'static';
        const box = element.getBoundingClientRect();
        element.style.position = stuck;
        return box;
    };
    const controls = [...document.querySelectorAll('#game .content > :not(.page), #game .page > *')]
        .filter(shown).map((element) => [element, laidOut(element)]);
    for (const [i, [element, box]] of controls.entries()) {
        if (box.width < 0.5 || box.height < 0.5) faults.push(named(element) + ' is drawn with no size');
        if (box.left < 0 || box.right > screen) {
            faults.push(named(element) + ' spans ' + px(box.left) + '..' + px(box.right) + ' px of ' + screen);
        }
        for (const [other, otherBox] of controls.slice(i + 1)) {
            const across = Math.min(box.right, otherBox.right) - Math.max(box.left, otherBox.left);
            const down = Math.min(box.bottom, otherBox.bottom) - Math.max(box.top, otherBox.top);
            if (across > 0.5 && down > 0.5) faults.push(named(element) + ' and ' + named(other) + ' overlap');
        }
    }
    return faults;
})()`);

// The parts of the window in the order a player reads them on a phone: the Demon King, the
// captors, the line asking for a minion, the tabs, the chosen minion's page. Each is drawn
// below those before it, or, on a screen wider than tall, in a column to their right.
const READING_ORDER = [
    ['ImageWell1', 'TextField1', 'Label2', 'Label1', 'isyutohp', 'Label30', 'TextArea0'],
    ['Label27', 'TextField3', 'TextField8', 'Label3', 'bosshp', 'ImageWell6', 'Label31', 'TextArea5'],
    ['Label28'],
    ['TabPanel1'],
    ['TabPanel1-page1'],
];

// On a phone: the page fits its width; every size holds as drawn, with the Edit menu open and
// shut; the window's parts come in their reading order, each caption beside its level; the game
// is played by taps alone: 手下5's page and its 絶望破, a level typed, 飴 on 手下1's page, its
// box (nothing behind it reached), OK, the ending and もう一度.
async function playOnPhone([screenWidth, screenHeight]) {
    await openPage({ screen: [screenWidth, screenHeight] });
    const where = `on a ${screenWidth}x${screenHeight} phone`;
    expect(`the page's width ${where}`, await evaluate('document.documentElement.clientWidth'), screenWidth);
    const noOverflow = async (what) => {
        const [scrolled, shown] = await evaluate(
            '[document.documentElement.scrollWidth, document.documentElement.clientWidth]');
        if (scrolled > shown) fail(`${what} is ${scrolled} px wide ${where}, scrolling sideways`);
    };
    await noOverflow('the page');
    const sizes = async (what) => {
        const faults = await phoneFaults();
        if (faults.length) fail(`${what} ${where}: ${faults.join('; ')}`);
    };
    await sizes('the window');
    // A tap brings a control into view first, as the player scrolls to it.
    const tap = async (id) => {
        await evaluate(`document.getElementById('${id}').scrollIntoView({ block: 'center' })`);
        await tapOn(id);
    };
    await tap('EditMenu');
    await waitFor('the Edit menu opening on a tap', `!document.getElementById('EditMenu-items').hidden`);
    await sizes('the Edit menu');
    await tap('EditMenu');
    await waitFor('the Edit menu closing on a second tap', `document.getElementById('EditMenu-items').hidden`);

    // Where each part is laid out, before the levels' strips stick to the screen's edge.
    const boxes = await evaluate(`Object.fromEntries(${JSON.stringify(READING_ORDER.flat())}.map((id) => {
        const element = document.getElementById(id);
        const stuck = element.style.position;
        if (getComputedStyle(element).position === 'sticky') element.style.position = 'static';
        const { top, bottom, left, right } = element.getBoundingClientRect();
        element.style.position = stuck;
        return [id, { top, bottom, left, right }];
    }))`);
    // Upright, one column; on its side, a second column may follow to the right of the first.
    const boxOf = (part) => {
        const all = READING_ORDER[part].map((id) => boxes[id]);
        return { bottom: Math.max(...all.map((box) => box.bottom)), right: Math.max(...all.map((box) => box.right)),
                 top: Math.min(...all.map((box) => box.top)), left: Math.min(...all.map((box) => box.left)) };
    };
    for (let part = 1; part < READING_ORDER.length; ++part) {
        for (let before = 0; before < part; ++before) {
            const [earlier, later] = [boxOf(before), boxOf(part)];
            const below = later.top >= earlier.bottom;
            if (!below && (screenWidth < screenHeight || later.left < earlier.right)) {
                fail(`${READING_ORDER[part].join(', ')} drawn before ${READING_ORDER[before].join(', ')} ${where}`);
            }
        }
    }
    const besideItsLevel = async (caption, level) => {
        const [a, b] = [await rectOf(caption), await rectOf(level)];
        if (a.right > b.left || Math.abs(a.y - b.y) > 4) {
            fail(`${caption} is not the caption beside ${level} ${where}: ` +
                 `${[a.left, a.top, a.right, a.bottom].map(Math.round)} against ${[b.left, b.top, b.right, b.bottom].map(Math.round)}`);
        }
    };
    await besideItsLevel('Label1', 'isyutohp');
    await besideItsLevel('Label3', 'bosshp');
    await besideItsLevel('Label4', 'garahadhp');

    await tap('TabPanel1-tab5');
    await waitFor(`手下5's page on a tap ${where}`, `document.getElementById('PushButton11').checkVisibility()`);
    await noOverflow('手下5\'s page');
    await sizes('手下5\'s page');
    await besideItsLevel('Label21', 'garahadhp31');
    // Typed at the end of the level, where a tap on the field's middle puts the caret.
    await tap('garahadhp31');
    expect(`what a tap on 手下5's level focuses ${where}`, await evaluate('document.activeElement.id'), 'garahadhp31');
    await browser.send('Input.insertText', { text: '5' });
    expect(`手下5's level after typing 5 ${where}`, await valueOf('garahadhp31'), '1005');

    await tap('TabPanel1-tab1');
    await waitFor(`手下1's page on a tap ${where}`, `document.getElementById('PushButton3').checkVisibility()`);
    await tap('PushButton3');
    await boxSays(`飴 tapped ${where}`, `カモミール${CANDY_WORKS}`);
    const box = await evaluate(`(() => {
        const r = (id) => { const b = document.getElementById(id).getBoundingClientRect();
                            return [b.left, b.top, b.right, b.bottom].map(Math.round); };
        const text = document.getElementById('box-text');
        return { box: r('box'), ok: r('box-ok'), wide: text.scrollWidth > text.clientWidth,
                 screen: [innerWidth, innerHeight] };
    })()`);
    const inside = ([left, top, right, bottom]) =>
        left >= 0 && top >= 0 && right <= box.screen[0] && bottom <= box.screen[1];
    if (!inside(box.box) || !inside(box.ok)) {
        fail(`the box (${box.box}) or its OK button (${box.ok}) is off the ${box.screen} screen`);
    }
    if (box.wide) fail(`the box's text is wider than the box ${where}`);
    await sizes('the box');

    // A tap behind the box reaches nothing: on a part of 説得 that the box leaves uncovered,
    // where there is one, so that the tap meets no button of the box.
    const behind = await evaluate(`(() => {
        const [button, box] = ['PushButton4', 'box'].map((id) => document.getElementById(id).getBoundingClientRect());
        const points = [[0.5, 0.5], [0.1, 0.5], [0.9, 0.5], [0.5, 0.1], [0.5, 0.9]]
            .map(([x, y]) => [button.left + button.width * x, button.top + button.height * y]);
        return points.find(([x, y]) => x < box.left || x > box.right || y < box.top || y > box.bottom) ?? points[0];
    })()`);
    await browser.tap(...behind);
    await sleep(300);
    expect(`the box after a tap on 説得 behind it ${where}`, await boxText(), `カモミール${CANDY_WORKS}`);
    await tapOn('box-ok');
    await boxCloses(`the box tapped on OK ${where}`);
    await waitFor(`the ending ${where}`, `document.getElementById('ending').checkVisibility()`);
    await noOverflow('the ending');
    await sizes('the ending');
    await afterReload(`もう一度 tapped ${where}`, () => tap('again'));
    await firstTexts(`the game after もう一度 ${where}`);
    expect(`手下5's level after もう一度 ${where}`, await valueOf('garahadhp31'), '100');
}

// Where each control of the window stands on the desktop, relative to the window's content
// area and in the window's units, however large the screen draws the window: as the first state
// written from the window's table puts it, each page in turn.
async function placesOnTheDesktop() {
    return evaluate(`(async () => {
        const tabs = [...document.querySelectorAll('#TabPanel1 [role="tab"]')];
        const area = document.querySelector('#game .content');
        const content = area.getBoundingClientRect();
        const unit = content.width / Number(area.style.getPropertyValue('--width'));
        const places = {};
        for (const tab of [null, ...tabs]) {
            if (tab) {
                tab.click();
                await new Promise(requestAnimationFrame);
            }
            for (const element of document.querySelectorAll('#game .content > :not(.page), #game .page:not([hidden]) > *')) {
                const { left, top, width, height } = element.getBoundingClientRect();
                places[element.id] = [left - content.left, top - content.top, width, height].map((value) => value / unit);
            }
        }
        return places;
    })()`);
}

// Phones upright, a small one, and one on its side.
const PHONES = [[390, 844], [360, 640], [844, 390]];

// The page's visible level-one headings, and whether everything it shows is in its main
// landmark: what outside judges ask of a page.
const outline = () => evaluate(`(() => {
    const main = document.querySelectorAll('main');
    const outside = [...document.body.children].filter((element) =>
        element.localName !== 'script' && !(main.length === 1 && element === main[0]) && element.checkVisibility());
    return [...document.querySelectorAll('h1')].filter((heading) => heading.checkVisibility())
        .map((heading) => heading.textContent).join(' | ') +
        (main.length === 1 ? '' : \`; \${main.length} main landmarks\`) +
        (outside.length ? \`; outside the main landmark: \${outside.map((element) => element.id || element.localName)}\` : '');
})()`);

const scenarios = {
    // Before the module runs: the first state written at build time, which takes no typing
    // and keeps a press for when the game is ready.
    async 'the page before its module runs'() {
        await holdingTheModule('velmoran.*.js', async () => {
            expect('the status line while the module loads',
                await evaluate(`document.getElementById('status').textContent`), '読み込み中…');
            expect('the page state while the module loads',
                await evaluate('document.documentElement.dataset.state'), undefined);
            await firstTexts('the first state');
            await waitFor('the Demon King\'s portrait in the first state', `(() => {
                const well = document.getElementById('ImageWell1');
                return well.complete && well.naturalWidth > 0 && well.checkVisibility();
            })()`);

            await clickOn('TextField1');
            await browser.key('KeyA', 'a', 65, { text: 'a' });
            expect('the Demon King\'s name after typing before the game is ready',
                await valueOf('TextField1'), 'ギルディス');
            await evaluate(`document.getElementById('TextField1').velmoranFirstState = true`);
            await clickOn('PushButton3');
            expect('the status line after a press before the game is ready',
                await evaluate(`document.getElementById('status').textContent`), NOT_YET);
            if (await boxText() !== null) fail('飴 showed a box before the game was ready');
        });
        await boxSays('飴 pressed before the game was ready, once it is', `カモミール${CANDY_WORKS}`);
        // Start-up took the first state's elements over rather than building them again.
        expect('the Demon King\'s name field once the game is ready being the first state\'s',
            await evaluate(`document.getElementById('TextField1').velmoranFirstState`), true);
    },

    // What the player does before the game is ready, while the module is fetched and while it
    // starts: each waits and runs once, in order, or is refused and said to be; nothing throws.
    async 'presses, turns, keys and menus before the game is ready'() {
        for (const held of ['velmoran.*.js', 'velmoran.*.wasm']) {
            const what = `with ${held} not yet come`;
            await holdingTheModule(held, async () => {
                await clickOn('TabPanel1-tab3');
                await ctrlTab();
                await clickOn('TextField1');
                await browser.key('End', 'End', 35);
                await browser.key('Backspace', 'Backspace', 8);
                expect(`${what}: the Demon King's name after Backspace`, await valueOf('TextField1'),
                    'ギルディス');
                expect(`${what}: the status line after Backspace`,
                    await evaluate(`document.getElementById('status').textContent`), NOT_YET);
                for (const item of ['EditSelectAll', 'EditClear']) {
                    await clickOn('EditMenu');
                    await clickOn(item);
                }
                expect(`${what}: the Demon King's name after すべてを選択 and 削除`,
                    await valueOf('TextField1'), 'ギルディス');
                await clickOn('PushButton4');
                await clickOn('PushButton4');
                expect(`${what}: the selected tab`, await evaluate(
                    `document.querySelector('#TabPanel1 [aria-selected="true"]').id`), 'TabPanel1-tab1');
                if (await boxText() !== null) fail(`${what}: 説得 showed a box before the game was ready`);
            });
            await boxSays(`${what}: 説得's first box`, 'カモミール「うにょーん？」');
            expect(`${what}: the selected tab once the game is ready`, await evaluate(
                `document.querySelector('#TabPanel1 [aria-selected="true"]').id`), 'TabPanel1-tab4');
            expect(`${what}: the Demon King's name once the game is ready`, await valueOf('TextField1'), '');
            await enter();
            const second = await waitFor(`${what}: 説得's second box`, `(() => {
                const text = document.getElementById('box-text').textContent;
                return document.getElementById('box').open && text !== 'カモミール「うにょーん？」' && text;
            })()`);
            // The Demon King's name was deleted: his words name nobody.
            if (second !== '「カモミールの説得失敗か！」' && second !== '「やってられるかー！」は切れて世界をぶち壊した！') {
                fail(`${what}: 説得's second box says ${show(second)}`);
            }
            await enter();
            await boxCloses(`${what}: 説得's second box`);
            await sleep(300);
            if (await boxText() !== null) fail(`${what}: 説得 ran twice`);
            expect(`${what}: the persuasion level after one 説得`, await valueOf('bosshp'), '10');
        }

        await holdingTheModule('velmoran.*.wasm', async () => {
            await clickOn('FileMenu');
            await clickOn('FileQuit');
            expect('the ending while the game is not ready', await visible('#ending'), false);
        });
        await waitFor('the ending after 終了 chosen before the game was ready',
            `document.getElementById('ending').checkVisibility()`);
    },

    // On a fresh page no field has had the focus, so the Edit menu has nothing it can act on.
    async 'the arrow keys in an Edit menu with nothing enabled'() {
        await openPage();
        await clickOn('EditMenu');
        expect('the focus in the opened Edit menu', await evaluate('document.activeElement.id'), 'EditMenu');
        for (const [code, key, number] of [['ArrowUp', 'ArrowUp', 38], ['ArrowDown', 'ArrowDown', 40],
            ['ArrowUp', 'ArrowUp', 38]]) {
            await browser.key(code, key, number);
        }
        expect('the Edit menu after the arrow keys',
            await evaluate(`document.getElementById('EditMenu').getAttribute('aria-expanded')`), 'true');
        await escape();
        expect('the Edit menu after Escape',
            await evaluate(`document.getElementById('EditMenu-items').hidden`), true);
        await clickOn('TextField1');
        await clickOn('EditMenu');
        expect('the first item the Edit menu can act with once a field had the focus',
            await evaluate('document.activeElement.id'), 'EditUndo');
        await escape();
    },

    async 'the window'() {
        await openPage();
        expect('the page language', await evaluate('document.documentElement.lang'), 'ja');
        expect('the page title', await evaluate('document.title'), '勇者救出大作戦');
        const frame = await evaluate(`(() => {
            const frame = document.querySelector('#game > .window');
            const content = frame.querySelector('.content').getBoundingClientRect();
            // In the window's own units: the title bar's text is 12 of them.
            const unit = parseFloat(getComputedStyle(frame.querySelector('.titlebar')).fontSize) / 12;
            return {
                shown: frame.checkVisibility(),
                title: frame.querySelector('.titlebar').textContent,
                menus: [...frame.querySelectorAll('[role="menubar"] [aria-haspopup="menu"]')]
                    .map((menu) => menu.id + ' ' + menu.textContent).join(', '),
                content: Math.round(content.width / unit) + 'x' + Math.round(content.height / unit),
            };
        })()`);
        expect('the window being shown', frame.shown, true);
        expect('the window\'s title bar', frame.title, 'メインページ');
        expect('the page\'s headings and landmark', await outline(), 'メインページ');
        expect('the menu bar', frame.menus, 'FileMenu ファイル, EditMenu 編集');
        expect('the window\'s content', frame.content, '777x517');

        // The portraits on show: the Demon King's, the captors' and minion 1's on the first page.
        const wells = await evaluate(`[...document.querySelectorAll('#game img.well')]
            .filter((well) => well.checkVisibility())
            .map((well) => ({ id: well.id, loaded: well.complete && well.naturalWidth > 0 }))`);
        expect('the portraits on show', wells.map((well) => well.id).sort().join(' '),
            'ImageWell1 ImageWell3 ImageWell6');
        for (const well of wells) {
            if (!well.loaded) await waitFor(`${well.id}'s picture loading`, `(() => {
                const well = document.getElementById('${well.id}');
                return well.complete && well.naturalWidth > 0;
            })()`);
        }

        // On the screen, the Demon King's well shows his picture: a picture of many colours,
        // of about the same mean colour as the picture file drawn at the well's size.
        const well = await rectOf('ImageWell1');
        const [x, y] = [Math.ceil(well.left), Math.ceil(well.top)];
        const [width, height] = [Math.floor(well.right) - x, Math.floor(well.bottom) - y];
        const screen = (await browser.region(x, y, width, height)).data;
        if (new Set(screen).size < 200) {
            fail(`the Demon King's well shows ${new Set(screen).size} colours, not his portrait`);
        }
        const file = await evaluate(`(() => {
            const well = document.getElementById('ImageWell1');
            const canvas = document.createElement('canvas');
            canvas.width = ${width}; canvas.height = ${height};
            const context = canvas.getContext('2d');
            context.fillStyle = '#fff';
            context.fillRect(0, 0, ${width}, ${height});
            // As object-fit: contain lays it out in the well.
            const scale = Math.min(well.clientWidth / well.naturalWidth, well.clientHeight / well.naturalHeight);
            const [w, h] = [well.naturalWidth * scale, well.naturalHeight * scale];
            const [left, top] = [(well.clientWidth - w) / 2, (well.clientHeight - h) / 2];
            context.drawImage(well, left - (${x} - well.getBoundingClientRect().left),
                              top - (${y} - well.getBoundingClientRect().top), w, h);
            const rgba = context.getImageData(0, 0, ${width}, ${height}).data;
            const out = [];
            for (let i = 0; i < rgba.length; i += 4) out.push(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
            return out;
        })()`);
        const [onScreen, inFile] = [meanOf(screen), meanOf(file)];
        if (onScreen.some((channel, i) => Math.abs(channel - inFile[i]) > 8)) {
            fail(`the Demon King's well shows a mean colour of ${onScreen.map(Math.round)}, ` +
                 `his picture has ${inFile.map(Math.round)}`);
        }

        // A digit typed at the end of the anger level reaches the field, and the game reads it:
        // 305 is past the limit whatever the turn adds, so the Demon King snaps.
        await clickOn('isyutohp');
        await browser.key('End', 'End', 35);
        await browser.key('Digit5', '5', 53, { text: '5' });
        expect('the anger level after typing 5 at its end', await valueOf('isyutohp'), '305');
        await clickOn('PushButton4');
        await boxSays('説得\'s first box', 'カモミール「うにょーん？」');
        await enter();
        await boxSays('説得 from an anger level of 305', SNAPS);
        const anger = Number(await valueOf('isyutohp'));
        if (!(anger >= 305 && anger <= 404)) fail(`the anger level went from 305 to ${anger}`);
        await enter();
        await waitFor('the ending after the Demon King snapped', `document.getElementById('ending').checkVisibility()`);
    },

    // On a desktop with a mouse and room for the window, every control stands where the
    // window's table puts it: at the places the first state in the site's index.html was
    // written with (the native tests hold those to the table), within 2 px.
    async 'the window at its table\'s places on a desktop'() {
        await openPage();
        const table = await evaluate(`(async () => {
            const source = await (await fetch(location.href)).text();
            const written = new DOMParser().parseFromString(source, 'text/html');
            return Object.fromEntries([...written.querySelectorAll('#game .content [style]')]
                .filter((element) => element.style.getPropertyValue('--left') !== '')
                .map((element) => [element.id, ['--left', '--top', '--width', '--height']
                    .map((side) => Number(element.style.getPropertyValue(side)))]));
        })()`);
        if (Object.keys(table).length === 0) fail('the first state places no control');
        const drawn = await placesOnTheDesktop();
        const wrong = Object.entries(table)
            .filter(([id, place]) => !drawn[id] || place.some((value, i) => Math.abs(value - drawn[id][i]) > 2))
            .map(([id, place]) => `${id} is drawn at ${drawn[id]?.map(Math.round).join(',') ?? 'nowhere'}, not ${place.join(',')}`);
        if (wrong.length) fail(`on the desktop, ${wrong.join('; ')}`);
    },

    // One Persuade turn: minion 1's name typed through an input method, the player clicking,
    // typing and turning pages behind the boxes, the boxes in their order.
    async 'a Persuade turn'() {
        await openPage();
        await clickOn('TextField2');
        await browser.key('End', 'End', 35);
        await browser.send('Input.imeSetComposition', { text: 'やまだ', selectionStart: 3, selectionEnd: 3 });
        await browser.send('Input.insertText', { text: '山田' });
        expect('minion 1\'s name after the input method committed 山田', await valueOf('TextField2'),
            'カモミール山田');

        await clickOn('PushButton4');
        await boxSays('説得\'s first box', 'カモミール山田「うにょーん？」');
        expect('the persuasion level while the first box is open', await valueOf('bosshp'), '0');
        expect('the anger level while the first box is open', await valueOf('isyutohp'), '30');

        // Everything behind the box is out of reach: 飴, the persuasion field, the pages.
        await clickOn('PushButton3');
        await clickOn('bosshp');
        await browser.key('Digit9', '9', 57, { text: '9' });
        await ctrlTab();
        await sleep(300);
        expect('the box after a click on 飴 behind it', await boxText(), 'カモミール山田「うにょーん？」');
        expect('the persuasion level after typing behind the box', await valueOf('bosshp'), '0');
        expect('the selected tab after Ctrl+Tab behind the box', await evaluate(
            `document.querySelector('#TabPanel1 [aria-selected="true"]')?.id ?? null`), 'TabPanel1-tab1');
        expect('what was announced while the box was open', await announced(), '');

        await enter();
        const outcome = await waitFor('説得\'s second box', `(() => {
            const box = document.getElementById('box');
            const text = document.getElementById('box-text').textContent;
            return box.open && text !== 'カモミール山田「うにょーん？」' && text;
        })()`);
        expect('the persuasion level once the first box closed', await valueOf('bosshp'), '10');
        const anger = Number(await valueOf('isyutohp'));
        if (!(anger >= 30 && anger <= 129)) fail(`the anger level went from 30 to ${anger}`);
        expect(`説得's second box with an anger level of ${anger}`, outcome,
            anger >= 100 ? SNAPS : persuasionFails('カモミール山田'));
        expect('what was announced while the second box was open', await announced(), '');

        await escape();
        await boxCloses('説得\'s second box');
        // Only what changed is said: one turn in a hundred leaves the anger as it was.
        const said = await waitFor('the new levels being announced', `document.getElementById('announcer').textContent`);
        const angerSaid = `魔王の怒りの塩梅 ${anger}`;
        for (const words of ['監禁トリオの説得具合 10', ...(anger !== 30 ? [angerSaid] : [])]) {
            if (!said.split('、').includes(words)) fail(`the announcement ${show(said)} lacks ${words}`);
        }
        if (anger === 30 && said.includes(angerSaid)) fail(`the announcement ${show(said)} says the unchanged anger`);
        await sleep(300);
        if (await boxText() !== null) fail(`a box came after the turn: ${show(await boxText())}`);
        expect('the ending being shown after the turn', await visible('#ending'), anger >= 100);
    },

    async 'what a screen reader is told'() {
        await openPage();
        const common = { TextField1: '魔王の名前', isyutohp: '魔王の怒りの塩梅', TextField3: '監禁トリオの二人の名前',
            bosshp: '監禁トリオの説得具合', TextField8: '監禁トリオの三人目の名前', TextArea0: '魔王のプロフィール',
            TextArea5: '監禁トリオのプロフィール' };
        const pages = [
            { TextField2: '手下1の名前', garahadhp: '手下1の説得力', TextArea1: '手下1のプロフィール' },
            { TextField5: '手下2の名前', garahadhp1: '手下2の説得力', TextArea2: '手下2のプロフィール' },
            { TextField6: '手下3の名前', garahadhp2: '手下3の説得力', TextArea3: '手下3のプロフィール' },
            { TextField7: '手下4の名前', garahadhp3: '手下4の説得力', TextArea4: '手下4のプロフィール' },
            { TextField9: '手下5の名前', garahadhp31: '手下5の説得力', TextArea6: '手下5のプロフィール' },
        ];
        await clickOn('TextField1');
        // Pages 1 to 5 with Ctrl+Tab, on round to page 1, and back to page 5 with Ctrl+Shift+Tab.
        for (const [step, page] of [[0, 1], [1, 2], [1, 3], [1, 4], [1, 5], [1, 1], [-1, 5]]) {
            if (step) {
                await ctrlTab(step < 0);
                await waitFor(`Ctrl+Tab turning to page ${page}`, `document.getElementById('TabPanel1-tab${page}')
                    .getAttribute('aria-selected') === 'true'`);
                expect(`what was announced on turning to page ${page}`, await announced(), `手下${page}`);
            }
            const tree = (await browser.accessibilityTree()).filter((node) => !node.ignored);
            const fields = {};
            for (const node of tree.filter((candidate) => candidate.role === 'textbox')) {
                const { node: element } = await browser.send('DOM.describeNode', { backendNodeId: node.node });
                const attributes = element.attributes ?? [];
                fields[attributes[attributes.indexOf('id') + 1]] = node.name;
            }
            const expected = { ...common, ...pages[page - 1] };
            const wrong = [...new Set([...Object.keys(expected), ...Object.keys(fields)])].sort()
                .filter((id) => fields[id] !== expected[id])
                .map((id) => `${id} ${id in fields ? `is named ${show(fields[id])}` : 'is not found'}` +
                             (id in expected ? ` where ${expected[id]} is expected` : ', which belongs to another page'));
            if (wrong.length) fail(`on page ${page}, ${wrong.join('; ')}`);
            const tabs = tree.filter((node) => node.role === 'tab');
            expect(`the tabs on page ${page}`, tabs.map((tab) => tab.name + (tab.properties.selected ? ' (selected)' : '')).join(', '),
                [1, 2, 3, 4, 5].map((n) => `手下${n}${n === page ? ' (selected)' : ''}`).join(', '));
            const list = tree.find((node) => node.role === 'tablist');
            if (!list || !tabs.every((tab) => list.children.includes(tab.id))) {
                fail(`the tabs on page ${page} are not in a tab list`);
            }
        }

        await ctrlTab();
        await clickOn('PushButton4');
        await boxSays('説得\'s first box', 'カモミール「うにょーん？」');
        const tree = (await browser.accessibilityTree()).filter((node) => !node.ignored);
        const dialog = tree.find((node) => node.role === 'dialog');
        if (!dialog) fail('with a box open, a screen reader finds no dialog');
        expect('the box\'s name', dialog.name, '勇者救出大作戦');
        expect('the box being modal', dialog.properties.modal, true);
        expect('the box\'s description', dialog.description, 'カモミール「うにょーん？」');
        if (!tree.some((node) => node.role === 'StaticText' && node.name === 'カモミール「うにょーん？」')) {
            fail('with a box open, a screen reader does not find its text');
        }
        const behind = tree.filter((node) => node.role === 'textbox').map((node) => node.name);
        if (behind.length) fail(`with a box open, a screen reader still finds the fields ${behind.join(', ')}`);
        expect('what has the focus in the box', tree.find((node) =>
            node.properties.focused && node.role !== 'RootWebArea')?.name, 'OK');
    },

    ...Object.fromEntries(PHONES.map((screen) => [`a phone, ${screen.join('x')}`, () => playOnPhone(screen)])),

    // Levels the player wrote as no number, as part of one, in full-width digits, or at the
    // limits: the turn reads them as the desktop does and writes decimal numbers back. The
    // anger level is kept low (or unreadable, which is 0) until the last turn, so that the
    // game goes on.
    async 'levels that are no plain numbers'() {
        await openPage();
        const turns = [
            { bosshp: 'abc', isyutohp: '-1000', persuasion: '10', anger: [-1000, -901] },
            { bosshp: '12abc', isyutohp: 'xyz', persuasion: '22', anger: [0, 99] },
            { bosshp: '１２', isyutohp: '-1000', persuasion: '22', anger: [-1000, -901] },
            { bosshp: '', isyutohp: '', persuasion: '10', anger: [0, 99] },
            { bosshp: '-2147483648', garahadhp: '-5', isyutohp: '-1000', persuasion: '-2147483648',
              anger: [-1000, -901] },
            { bosshp: '0', garahadhp: '10', isyutohp: '2147483647', persuasion: '10',
              anger: [2147483647, 2147483647], snaps: true },
        ];
        for (const { persuasion, anger, snaps, ...fields } of turns) {
            const what = `説得 with ${show(fields)}`;
            for (const [id, text] of Object.entries(fields)) await replaceText(id, text);
            await clickOn('PushButton4');
            await boxSays(`${what}: its first box`, 'カモミール「うにょーん？」');
            await enter();
            await boxSays(`${what}: its second box`, snaps ? SNAPS : persuasionFails('カモミール'));
            expect(`${what}: the persuasion level written`, await valueOf('bosshp'), persuasion);
            const written = await valueOf('isyutohp');
            if (!/^-?[0-9]+$/.test(written) || Number(written) < anger[0] || Number(written) > anger[1]) {
                fail(`${what}: the anger level written is ${show(written)}, not a number in ${anger.join('..')}`);
            }
            await enter();
            await boxCloses(`${what}: its second box`);
        }
        await waitFor('the ending after the Demon King snapped', `document.getElementById('ending').checkVisibility()`);
    },

    // 100,000 characters pasted over minion 1's name (with characters outside the BMP, which
    // JavaScript holds as two halves): the name reaches the game whole, and its box still
    // opens, reads, scrolls and closes.
    async 'a 100,000-character name pasted'() {
        await openPage();
        // 20 UTF-16 units, so that 5,000 of them split no pair.
        const name = '勇者ゆうしゃ🗡Yusha 12345 '.repeat(5000);
        await browser.send('Browser.grantPermissions',
            { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'], origin: new URL(url).origin }, null);
        await clickOn('TextField2');
        await evaluate(`navigator.clipboard.writeText(${JSON.stringify(name)})`);
        await browser.key('KeyA', 'a', 65, { modifiers: 2, commands: ['selectAll'] });
        await browser.key('KeyV', 'v', 86, { modifiers: 2, commands: ['paste'] });
        expect('minion 1\'s name after the paste', await valueOf('TextField2'), name);

        // Laying out so long a text takes well under a second; a box that takes seconds has
        // left the page frozen all that time. That is told once the rest has been played.
        const start = performance.now();
        await clickOn('PushButton3');
        await boxSays('飴 with the pasted name', name + CANDY_WORKS, 60);
        const took = performance.now() - start;
        const slow = took > 3000 &&
            `the box with the pasted name took ${(took / 1000).toFixed(1)} s to open, the page frozen meanwhile`;

        // The player scrolls the box down to its OK button and clicks it.
        const { x, y } = await rectOf('box-text');
        await browser.send('Input.dispatchMouseEvent', { type: 'mouseWheel', x, y, deltaX: 0, deltaY: 1e6 });
        await waitFor('the box scrolling down to its OK button', `(() => {
            const ok = document.getElementById('box-ok').getBoundingClientRect();
            return ok.top >= 0 && ok.bottom <= innerHeight;
        })()`);
        await clickOn('box-ok');
        await boxCloses('the box with the pasted name');
        await waitFor('the ending after 飴', `document.getElementById('ending').checkVisibility()`);
        if (slow) fail(slow);
    },

    // A held key acts once: Enter held on 説得 plays one turn, whose first box stays up; held
    // on a box's OK it closes that box alone. Escape held closes the box once; Space held on
    // 説得, and on OK, presses once as it is let go.
    async 'a held key'() {
        const holdEnter = () => browser.hold('Enter', 'Enter', 13, 25, { text: '\r' });
        const holdSpace = () => browser.hold('Space', ' ', 32, 25, { text: ' ' });
        await openPage();
        // Anger no turn can take to where the Demon King snaps.
        await replaceText('isyutohp', '-500');
        await evaluate(`document.getElementById('PushButton4').focus()`);
        await holdEnter();
        await boxSays('説得\'s first box after Enter held on 説得', 'カモミール「うにょーん？」');
        expect('the persuasion level with 説得\'s first box up', await valueOf('bosshp'), '0');
        await holdEnter();
        await boxSays('説得\'s second box after Enter held on the first', persuasionFails('カモミール'));
        expect('the persuasion level after Enter held twice', await valueOf('bosshp'), '10');
        await browser.hold('Escape', 'Escape', 27, 25);
        await boxCloses('説得\'s second box with Escape held');
        await sleep(500);
        if (await boxText() !== null) fail(`a box came after the turn's two: ${show(await boxText())}`);
        expect('the focus after the turn', await evaluate('document.activeElement.id'), 'PushButton4');
        await holdSpace();
        await boxSays('説得\'s first box after Space held on 説得', 'カモミール「うにょーん？」');
        await holdSpace();
        await boxSays('説得\'s second box after Space held on the first', persuasionFails('カモミール'));
        expect('the persuasion level after a second turn', await valueOf('bosshp'), '20');
    },

    // The menu bar's shortcuts, as its items name them: an Edit item's acts on the field that
    // had the focus even from a button, and the File menu's Ctrl+Q ends the game from anywhere.
    async 'the menu bar\'s shortcuts'() {
        await openPage();
        await clickOn('TextField1');
        await evaluate(`document.getElementById('PushButton4').focus()`);
        await browser.key('KeyA', 'a', 65, { modifiers: 2 });
        expect('the Demon King\'s name selected by Ctrl+A on 説得', await evaluate(`(() => {
            const field = document.getElementById('TextField1');
            return field.value.slice(field.selectionStart, field.selectionEnd);
        })()`), 'ギルディス');
        expect('the focus after Ctrl+A', await evaluate('document.activeElement.id'), 'TextField1');
        // F10 reaches the menu bar as on the desktop, its first menu open; Ctrl+PageDown turns
        // the page, as the tab list says.
        await browser.key('F10', 'F10', 121);
        expect('the focus after F10', await evaluate('document.activeElement.id'), 'FileQuit');
        await escape();
        expect('the focus after F10 and Escape', await evaluate('document.activeElement.id'), 'TextField1');
        await browser.key('PageDown', 'PageDown', 34, { modifiers: 2 });
        expect('the selected tab after Ctrl+PageDown', await evaluate(
            `document.querySelector('#TabPanel1 [aria-selected="true"]').id`), 'TabPanel1-tab2');
        await browser.key('KeyQ', 'q', 81, { modifiers: 2 });
        await waitFor('the ending after Ctrl+Q', `document.getElementById('ending').checkVisibility()`);
    },

    // A reload with a box open, and the game's turn waiting on it, brings a new game.
    async 'a reload with a box open'() {
        await openPage();
        await replaceText('TextField1', 'ギルディス様');
        await replaceText('bosshp', '55');
        await clickOn('PushButton4');
        await boxSays('説得\'s first box', 'カモミール「うにょーん？」');
        await afterReload('the reload', () => browser.send('Page.reload'));
        if (await boxText() !== null) fail(`after the reload a box is open: ${show(await boxText())}`);
        await firstTexts('after the reload');
        await clickOn('PushButton3');
        await boxSays('飴 after the reload', `カモミール${CANDY_WORKS}`);
    },

    // A page the game cannot start on (its window's place is gone): the failure is told in a
    // box, and once the player has read it the page ends the game, never waiting on in
    // 準備中です for a start that will not come.
    async 'a start-up that fails'() {
        await openNetworkTab();
        await browser.send('Fetch.enable', { patterns: [{ urlPattern: url, requestStage: 'Response' }] });
        let unchanged = null;
        const stop = browser.onEvent(({ method, params }) => {
            if (method !== 'Fetch.requestPaused') return;
            browser.send('Fetch.getResponseBody', { requestId: params.requestId }).then(({ body, base64Encoded }) => {
                const page = Buffer.from(body, base64Encoded ? 'base64' : 'utf8').toString('utf8');
                return browser.send('Fetch.fulfillRequest', {
                    requestId: params.requestId, responseCode: 200,
                    responseHeaders: [{ name: 'Content-Type', value: 'text/html; charset=utf-8' }],
                    body: Buffer.from(page.replace('id="game"', 'id="elsewhere"')).toString('base64'),
                });
            }).catch((error) => { unchanged = error.message; });
        });
        try {
            await browser.send('Page.navigate', { url });
            await waitFor('the box telling the failure', `document.getElementById('box').open`);
            if (unchanged) fail(`the page could not be changed: ${unchanged}`);
        } finally {
            stop();
            await browser.send('Fetch.disable');
        }
        const told = await boxText();
        if (!told.startsWith('思いがけないエラーが起きました。')) fail(`the box says ${show(told)}`);
        expect('the page being ready', await evaluate('document.documentElement.dataset.state ?? null'), null);
        await enter();
        await waitFor('the ending after the failure', `document.getElementById('ending').checkVisibility()`);
        expect('the ending', await evaluate(`document.getElementById('ending-text').textContent`),
            '思いがけず止まってしまいました。');
    },

    // The module waits for the window's pictures before it is fetched, but not for ever: a
    // portrait that never comes leaves its place empty, and the game starts all the same.
    async 'a portrait that never comes'() {
        await openNetworkTab();
        await browser.send('Fetch.enable', { patterns: [{ urlPattern: '*torio.jpg*' }] });
        let held = null;
        const stop = browser.onEvent(({ method, params }) => {
            if (method === 'Fetch.requestPaused') held = params.requestId;
        });
        try {
            await browser.send('Page.navigate', { url });
            await waitFor('the game starting with the captors\' portrait held back',
                `document.documentElement.dataset.state === 'ready'`, 20);
            if (held === null) fail('the page never asked for torio.jpg');
            expect('the page loaded', await evaluate('document.readyState'), 'interactive');
        } finally {
            stop();
            if (held !== null) await browser.send('Fetch.failRequest', { requestId: held, errorReason: 'Failed' });
            await browser.send('Fetch.disable');
        }
        await clickOn('PushButton3');
        await boxSays('飴 without a portrait', `カモミール${CANDY_WORKS}`);
    },

    async 'the ending and もう一度'() {
        await openPage();
        await replaceText('TextField1', '大魔王');
        await replaceText('TextField8', 'ソニ美');
        await clickOn('PushButton3');
        await boxSays('飴', 'カモミールは飴を使った！ソニ美が寝返って勇者を解放してしまった！');
        expect('the ending being shown while the box is open', await visible('#ending'), false);
        await enter();
        await waitFor('the ending', `document.getElementById('ending').checkVisibility()`);
        expect('the game window being shown at the ending', await visible('#stage'), false);
        const ending = await evaluate(`[document.querySelector('#ending h1').textContent,
            document.getElementById('ending-text').textContent, document.getElementById('again').textContent]`);
        expect('the ending', ending.join(' / '), '勇者救出大作戦 / 物語はおしまいです。 / もう一度');
        expect('the focus at the ending', await evaluate('document.activeElement.id'), 'again');
        expect('the page\'s headings and landmark at the ending', await outline(), '勇者救出大作戦');
        await afterReload('もう一度', () => clickOn('again'));
        await firstTexts('the game after もう一度');
        expect('the game window being shown after もう一度', await visible('#game > .window'), true);
        expect('the ending being shown after もう一度', await visible('#ending'), false);
    },
};

const failures = [];
for (const [name, play] of Object.entries(scenarios)) {
    const seen = browser.console.length;
    try {
        await play();
        const said = browser.console.slice(seen);
        if (said.length) fail(`the page's console: ${said.join('; ')}`);
    } catch (error) {
        failures.push(`FAIL: ${name}: ${error.message}`);
        console.error(failures[failures.length - 1]);
        const shot = join(shots, `${name.replace(/[^\p{L}\p{N}]+/gu, '-')}.png`);
        await Promise.race([browser.screenshot(shot).catch(() => {}), sleep(5000)]);
    }
}
if (failures.length) {
    if (browser.console.length) console.error(`--- the page's console:\n${browser.console.join('\n')}`);
    await browser.close();
    process.exit(1);
}
console.log(`PASS: web (${Object.keys(scenarios).join('; ')})`);
await browser.close();
process.exit(0);
