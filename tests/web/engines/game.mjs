// One game played black-box through the page's elements, the same in every browser engine:
// the page gets ready; a name and a level typed reach the game; 手下5's page shows 絶望破;
// 説得 and its two boxes, 飴 and its box, the ending and もう一度 bring a new game. Played at a
// desktop's size and in a window as wide as a phone, where nothing may reach off its sides; at
// the widths between, where the layouts change, the page is only looked at. At every size no
// value, tab or label is cut, and the buttons and tabs read as enabled: their text and borders
// stand out from what is around them, as measured on the screen's pixels.
//
// A browser is handed in as a driver with:
//   open(url, [width, height])     loads the page in a window (a viewport) of that size
//   evaluate(expression)           the value of a JavaScript expression in the page
//   click(id)                      a real click on the element with that id, as a mouse gives it
//   type(id, keys)                 the element clicked, then KEYS pressed: 'Home', 'End' or text
//   reload()                       loads the page again, as F5 does
//   hold(id, key, repeats)         optional: the element focused, then KEY held down for REPEATS
//                                  of the repeats a keyboard sends, and let go
//   errors()                       the console errors and uncaught exceptions of its pages since
//                                  it was last asked
//   screenshot(path)
//   capture()                      what the window shows, as a PNG in base64
import { join } from 'node:path';
import { CUTS } from '../cuts.mjs';
import { decodePng, standsOut } from './pixels.mjs';
import { CANDY_WORKS, FIRST_TEXTS, persuasionAsked, persuasionFails } from '../texts.mjs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const fail = (why) => { throw new Error(why); };
const show = (value) => JSON.stringify(value);
function expect(what, actual, expected) {
    if (actual !== expected) fail(`${what} is ${show(actual)}, expected ${show(expected)}`);
}

// The desktop and an upright phone's width, played; a phone on its side, and windows just
// under the desktop's width, looked at.
export const SIZES = [[1280, 800, 'play'], [390, 844, 'play'], [640, 360], [660, 800], [680, 800]];

// While the page loads or reloads an expression may meet no document, or one being replaced:
// that is "not yet", and only the last such error is told if the wait runs out.
async function waitFor(browser, what, expression, seconds = 15) {
    let lastError = '';
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        try {
            const value = await browser.evaluate(expression);
            if (value) return value;
        } catch (error) {
            lastError = ` (last: ${error.message.split('\n')[0]})`;
        }
        await sleep(50);
    }
    fail(`${what} did not happen within ${seconds} s${lastError}`);
}

// What the play asks of the page, in a window of the given size.
function checks(browser, [width, height]) {
    const valueOf = (id) => browser.evaluate(`document.getElementById('${id}').value`);
    const shown = (id) => waitFor(browser, `#${id} being shown`,
        `document.getElementById('${id}')?.checkVisibility() === true`);
    const ready = async (what) => {
        await waitFor(browser, `${what} getting ready`, `document.documentElement.dataset.state === 'ready'`, 30);
        expect(`the status line once ${what} is ready`,
            await browser.evaluate(`document.getElementById('status').textContent`), '');
    };
    const firstTexts = async (what) => {
        for (const [id, text] of Object.entries(FIRST_TEXTS)) expect(`${what}: ${id}`, await valueOf(id), text);
        expect(`${what}: the selected tab`, await browser.evaluate(
            `document.querySelector('#TabPanel1 [aria-selected="true"]')?.id ?? null`), 'TabPanel1-tab1');
    };
    const noOverflow = async (what) => {
        const [scrolled, seen] = await browser.evaluate(
            '[document.documentElement.scrollWidth, document.documentElement.clientWidth]');
        if (scrolled > seen) fail(`${what} is ${scrolled} px wide in a ${seen} px window, scrolling sideways`);
    };
    const boxSays = async (what, text) => {
        const said = await waitFor(browser, what, `(() => {
            const box = document.getElementById('box');
            return box.open && document.getElementById('box-text').textContent;
        })()`);
        expect(what, said, text);
        // The box and its OK lie inside the window, whatever its width.
        const off = await browser.evaluate(`['box', 'box-ok'].filter((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
        })`);
        if (off.length) fail(`${what}: ${off.join(' and ')} reaching off the ${width}x${height} window`);
    };
    // OK closes the box, or gives it the next text when one box follows another.
    const ok = async (what) => {
        const text = await browser.evaluate(`document.getElementById('box-text').textContent`);
        await browser.click('box-ok');
        await waitFor(browser, `${what} closing on OK`, `!document.getElementById('box').open ||
            document.getElementById('box-text').textContent !== ${show(text)}`);
    };
    // Every field and text area by its id, with the tab that shows it (none on the window).
    const fields = () => browser.evaluate(`[...document.querySelectorAll('#game input, #game textarea')]
        .map((field) => {
            const page = field.closest('[role="tabpanel"]');
            return [field.id, page && document.querySelector('[aria-controls="' + page.id + '"]').id];
        })`);
    const texts = () => browser.evaluate(`Object.fromEntries([...document.querySelectorAll(
        '#game input, #game textarea')].map((field) => [field.id, field.value]))`);
    const typeInEveryField = async () => {
        for (const [id, tab] of await fields()) {
            if (tab) await browser.click(tab);
            await browser.type(id, ['End', 'ん']);
        }
        await browser.click('TabPanel1-tab1');
    };
    const textsAre = async (what, expected) => {
        const now = await texts();
        for (const [id, text] of Object.entries(expected)) expect(`${what}: ${id}`, now[id], text);
    };
    const newPage = async (what, load) => {
        await browser.evaluate('window.velmoranOldPage = true');
        await load();
        await waitFor(browser, `${what} bringing a new page`, '!window.velmoranOldPage', 30);
        await ready(`the page after ${what}`);
    };
    return { valueOf, shown, ready, firstTexts, noOverflow, boxSays, ok, texts, typeInEveryField,
        textsAre, newPage };
}

// Nothing cut on any page; 飴, 説得 and the tabs, chosen or not, read as enabled: text at least
// 4.5:1 against the button's face, the border at least 3:1 against what is beside it.
async function looks(browser) {
    const cut = await browser.evaluate(CUTS);
    if (cut.length) fail(cut.join('; '));
    // Measured with no focus ring beside them: turning the pages put the focus on a tab.
    await browser.evaluate('document.activeElement?.blur()');
    const weak = [];
    for (const id of ['PushButton3', 'PushButton4', 'TabPanel1-tab1', 'TabPanel1-tab2']) {
        // Scrolled to, and measured once the scrolled page has been drawn.
        await browser.evaluate(`document.getElementById('${id}').scrollIntoView({ block: 'center' })`);
        await sleep(300);
        const box = await browser.evaluate(`(() => {
            const r = document.getElementById('${id}').getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom].map((v) => Math.round(v * devicePixelRatio));
        })()`);
        const image = decodePng(Buffer.from(await browser.capture(), 'base64'));
        const seen = standsOut(image, box);
        if (seen.text < 4.5 || seen.border < 3) {
            weak.push(`${id}'s text stands out ${seen.text.toFixed(2)}:1 from its face (${seen.face}), its border ${seen.border.toFixed(2)}:1`);
        }
    }
    if (weak.length) fail(weak.join('; '));
    await browser.evaluate('scrollTo(0, 0)');
}

async function play(browser, url, [width, height, whole]) {
    const { valueOf, shown, ready, firstTexts, noOverflow, boxSays, ok, texts, typeInEveryField,
        textsAre, newPage } = checks(browser, [width, height]);
    await browser.open(url, [width, height]);
    await ready('the page');
    expect('the page\'s width', await browser.evaluate('document.documentElement.clientWidth'), width);
    await noOverflow('the page');
    await firstTexts('the first state');
    await looks(browser);
    if (!whole) return;
    // A reload is a new game: no browser puts back what was typed, in a text area neither.
    const initial = await texts();
    await typeInEveryField();
    await newPage('a reload', () => browser.reload());
    await textsAre('after typing in every field and a reload', initial);

    await browser.type('TextField2', ['End', '山田']);
    expect('minion 1\'s name after typing 山田 at its end', await valueOf('TextField2'), 'カモミール山田');
    // Anger below zero: no Persuade turn can take it to where the Demon King snaps.
    await browser.type('isyutohp', ['Home', '-']);
    expect('the anger level after typing - at its start', await valueOf('isyutohp'), '-30');

    await browser.click('TabPanel1-tab5');
    await shown('PushButton11');
    expect('絶望破\'s text', await browser.evaluate(`document.getElementById('PushButton11').textContent`), '絶望破');
    await noOverflow('手下5\'s page');
    await browser.click('TabPanel1-tab1');
    await shown('PushButton3');

    if (browser.hold) {
        // A held Enter presses 説得 once, and closes the box it opened only once let go and
        // pressed again; held again on that OK, it closes that box and nothing after it.
        await browser.hold('PushButton4', 'Enter', 25);
        await boxSays('説得\'s first box after Enter held on 説得', persuasionAsked('カモミール山田'));
        expect('the persuasion level with 説得\'s first box up', await valueOf('bosshp'), '0');
        await browser.hold('box-ok', 'Enter', 25);
    } else {
        await browser.click('PushButton4');
        await boxSays('説得\'s first box', persuasionAsked('カモミール山田'));
        await ok('説得\'s first box');
    }
    await boxSays('説得\'s second box', persuasionFails('カモミール山田'));
    expect('the persuasion level after 説得', await valueOf('bosshp'), '10');
    const anger = Number(await valueOf('isyutohp'));
    if (!(anger >= -30 && anger <= 69)) fail(`the anger level went from -30 to ${anger}`);
    await ok('説得\'s second box');

    await browser.click('PushButton3');
    await boxSays('飴\'s box', `カモミール山田${CANDY_WORKS}`);
    await ok('飴\'s box');
    await shown('ending');
    expect('the ending\'s button', await browser.evaluate(`document.getElementById('again').textContent`), 'もう一度');
    await noOverflow('the ending');

    await newPage('もう一度', () => browser.click('again'));
    await firstTexts('the game after もう一度');
    await shown('PushButton3');

    // The same after 終了 and もう一度, everything typed in.
    await typeInEveryField();
    await browser.click('FileMenu');
    await browser.click('FileQuit');
    await shown('ending');
    await newPage('終了 and もう一度', () => browser.click('again'));
    await textsAre('after typing in every field, 終了 and もう一度', initial);
}

// Plays at every size, each failure told with the engine and size and kept as a screenshot;
// the page's console is read after each play. Returns the failures.
export async function playIn(name, browser, url, shots) {
    const failures = [];
    for (const size of SIZES) {
        const where = `${name} at ${size.join('x')}`;
        try {
            await play(browser, url, size);
            const errors = await browser.errors();
            if (errors.length) fail(`the page's console has errors: ${errors.join('; ')}`);
        } catch (error) {
            failures.push(`FAIL: ${where}: ${error.message}`);
            console.error(failures.at(-1));
            const shot = join(shots, `${where.replace(/[^\p{L}\p{N}]+/gu, '-')}.png`);
            await Promise.race([browser.screenshot(shot).catch(() => {}), sleep(5000)]);
        }
    }
    return failures;
}
