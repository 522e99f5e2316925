// The page fits every screen, in headless Chromium: at every width from 320 to 2560 px, with a
// mouse and on a touch screen, on every minion's page, nothing is cut or scrolls sideways; on a
// phone the selected minion's 説得 is never in view without both levels, before and after a
// turn; on a desktop the window is centred and drawn as large as fits, every control at its
// table's place in the window's units; at a larger default font the thumb layout grows with it;
// in forced colours the window's rules still show.
//   node fit.mjs SCREENSHOT_DIR SITE_URL
import { join } from 'node:path';
import { Chromium, sleep } from './chromium.mjs';
import { CUTS } from './cuts.mjs';

const [shots, url] = process.argv.slice(2);
const browser = new Chromium();
const evaluate = (expression) => browser.evaluate(expression);
setTimeout(async () => {
    console.error('FAIL: the fit test took longer than four minutes');
    await browser.close();
    process.exit(1);
}, 240000).unref();
const fail = (why) => { throw new Error(why); };

async function waitFor(what, expression, seconds = 15) {
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        if (await evaluate(expression).catch(() => false)) return;
        await sleep(50);
    }
    fail(`${what} did not happen within ${seconds} s`);
}

// A screen of WIDTH x HEIGHT, a phone's (touch, the pixel ratio of a phone) or a desktop's.
async function setScreen(width, height, touch) {
    await browser.send('Emulation.setDeviceMetricsOverride',
        { width, height, deviceScaleFactor: touch ? 3 : 1, mobile: touch });
    await browser.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: 5 });
}

async function openPage(width, height, { touch = false, fontSize = 16 } = {}) {
    await browser.openTab();
    await setScreen(width, height, touch);
    await browser.send('Page.setFontSizes', { fontSizes: { standard: fontSize, fixed: 13 } });
    await browser.send('Page.navigate', { url });
    await waitFor('the page getting ready', `document.documentElement.dataset.state === 'ready'`);
}

const cuts = () => evaluate(CUTS);

// Every 10 px, the screen changed under the page as a window is resized or a phone turned.
async function scan(what, widths, height, options) {
    await openPage(widths[0], height, options);
    const faults = [];
    for (const width of widths) {
        await setScreen(width, height, Boolean(options.touch));
        await sleep(20);
        for (const fault of await cuts()) faults.push(`${width} px: ${fault}`);
    }
    if (faults.length) fail(`${what}: ${faults.slice(0, 12).join('; ')}${faults.length > 12 ? ` and ${faults.length - 12} more` : ''}`);
}
const widths = (from, to) => Array.from({ length: (to - from) / 10 + 1 }, (_, i) => from + i * 10);

// Whether each element is wholly on the screen and drawn over nothing of the page's own, where
// the player can see and tap it.
const inView = (ids) => evaluate(`${JSON.stringify(ids)}.map((id) => {
    const element = document.getElementById(id);
    const r = element.getBoundingClientRect();
    if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth) return false;
    return [[0.5, 0.5], [0.1, 0.2], [0.9, 0.8]].every(([x, y]) =>
        element.contains(document.elementFromPoint(r.left + r.width * x, r.top + r.height * y)));
})`);

const LEVELS = ['isyutohp', 'Label1', 'bosshp', 'Label3'];

// On a phone: at every scroll position where 説得 is in view, so are both levels and their
// captions; 説得 tapped at the screen's foot, its boxes (clear of the screen's edges, the page
// dimmed behind them) answered with taps, the new levels show where they were, without
// scrolling.
async function oneView([width, height]) {
    await openPage(width, height, { touch: true });
    const where = `on a ${width}x${height} phone`;
    const end = await evaluate('document.documentElement.scrollHeight - innerHeight');
    let seen = 0;
    for (let y = 0; y <= end + 9; y += 10) {
        await evaluate(`scrollTo(0, ${Math.min(y, end)})`);
        const [persuade, ...levels] = await inView(['PushButton4', ...LEVELS]);
        if (!persuade) continue;
        seen += 1;
        const hidden = LEVELS.filter((_, i) => !levels[i]);
        if (hidden.length) fail(`${where}, scrolled to ${Math.min(y, end)} px, 説得 shows without ${hidden.join(', ')}`);
    }
    if (seen === 0) fail(`${where}, 説得 is never wholly in view`);

    // Anger so low that the turn cannot end the game, as the player might write it.
    await evaluate(`(() => {
        const field = document.getElementById('isyutohp');
        field.value = '-1000';
        field.dispatchEvent(new Event('input', { bubbles: true }));
    })()`);
    await evaluate(`document.getElementById('PushButton4').scrollIntoView({ block: 'end' })`);
    const scrolled = await evaluate('scrollY');
    const tap = async (id) => {
        const r = await evaluate(`(() => { const r = document.getElementById('${id}').getBoundingClientRect();
            return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
        await browser.tap(...r);
    };
    // The page behind a box, where it is white: the caption of the anger level (a screenshot's
    // clip is placed on the document, not on the screen).
    const white = async () => {
        const r = await evaluate(`(() => { const r = document.getElementById('Label1').getBoundingClientRect();
            return [Math.ceil(r.left + scrollX) + 2, Math.ceil(r.top + scrollY) + 2, 8, 8]; })()`);
        const { data } = await browser.region(...r);
        return Math.min(...data.map((pixel) => Math.max(pixel >> 16, (pixel >> 8) & 0xff, pixel & 0xff)));
    };
    const before = await white();
    await tap('PushButton4');
    for (const box of ['first', 'second']) {
        await waitFor(`説得's ${box} box ${where}`, `document.getElementById('box').open`);
        // Clear of the screen's edges by 12 px, over a backdrop a quarter darker at least.
        const [left, top, right, bottom] = await evaluate(`(() => { const r = document.getElementById('box').getBoundingClientRect();
            return [r.left, r.top, innerWidth - r.right, innerHeight - r.bottom]; })()`);
        if (Math.min(left, top, right, bottom) < 12) {
            fail(`${where}, the ${box} box stands ${[left, top, right, bottom].map(Math.round)} px from the screen's edges`);
        }
        const behind = await white();
        if (behind > before * 0.75) fail(`${where}, behind the ${box} box the page is ${behind}/${before} as light as before`);
        const text = await evaluate(`document.getElementById('box-text').textContent`);
        await tap('box-ok');
        await waitFor(`説得's ${box} box closing ${where}`, `!document.getElementById('box').open ||
            document.getElementById('box-text').textContent !== ${JSON.stringify(text)}`);
    }
    await waitFor(`the turn's end ${where}`, `!document.getElementById('box').open`);
    await sleep(100);
    if (await evaluate(`document.getElementById('bosshp').value`) !== '10') fail(`${where}, the turn wrote no persuasion level`);
    if (await evaluate('scrollY') !== scrolled) fail(`${where}, the page scrolled during the turn`);
    const after = await inView(['PushButton4', ...LEVELS]);
    const hidden = ['PushButton4', ...LEVELS].filter((_, i) => !after[i]);
    if (hidden.length) fail(`${where}, after the turn ${hidden.join(', ')} are out of view`);
}

// On a desktop's screen, the window centred and as large as fits between 1x and 2x with no
// scrolling, each control at its table's place in the window's units within 2 px; a box and the
// ending centred too.
async function desktop([width, height]) {
    await openPage(width, height);
    const where = `on a ${width}x${height} desktop`;
    const fit = await evaluate(`(async () => {
        const frame = document.querySelector('#game > .window').getBoundingClientRect();
        const content = document.querySelector('#game .content');
        const area = content.getBoundingClientRect();
        const scale = area.width / Number(content.style.getPropertyValue('--width'));
        const places = [];
        for (const tab of [null, ...document.querySelectorAll('#TabPanel1 [role="tab"]')]) {
            tab?.click();
            await new Promise(requestAnimationFrame);
            for (const element of document.querySelectorAll('#game .content > :not(.page), #game .page:not([hidden]) > *')) {
                const r = element.getBoundingClientRect();
                const drawn = [r.left - area.left, r.top - area.top, r.width, r.height].map((v) => v / scale);
                const table = ['--left', '--top', '--width', '--height'].map((p) => Number(element.style.getPropertyValue(p)));
                if (drawn.some((v, i) => Math.abs(v - table[i]) > 2)) {
                    places.push(element.id + ' at ' + drawn.map(Math.round) + ', not ' + table);
                }
            }
        }
        const root = document.documentElement;
        return { scale, places, frame: [frame.left, frame.top, frame.right, frame.bottom],
                 screen: [root.clientWidth, root.clientHeight], scrolls: [root.scrollWidth > root.clientWidth, root.scrollHeight > root.clientHeight],
                 heights: area.height / scale };
    })()`);
    const [left, top, right, bottom] = fit.frame;
    const [screenWidth, screenHeight] = fit.screen;
    if (fit.scrolls.some(Boolean)) fail(`${where}, the page scrolls`);
    if (fit.scale < 1 || fit.scale > 2.001) fail(`${where}, the window is drawn at ${fit.scale.toFixed(3)}x`);
    if (Math.abs(fit.heights - 517) > 1) fail(`${where}, the window's proportions changed: 777 wide, ${fit.heights} tall`);
    if (Math.abs(left - (screenWidth - right)) > 2) fail(`${where}, the window is not centred: ${left} px left, ${screenWidth - right} px right`);
    // As large as fits: up to twice its size, or until the screen's width or height is all
    // but used (the page's margin, and the status line under the window).
    if (fit.scale < 1.999 && left > 12 && screenHeight - (bottom - top) > 60) {
        fail(`${where}, the window is drawn at ${fit.scale.toFixed(3)}x with ${Math.round(left)} px beside it and ${Math.round(screenHeight - bottom + top)} px of height to spare`);
    }
    if (Math.abs(top - (screenHeight - bottom)) > 40) fail(`${where}, the window is not centred upright: ${top} px above, ${screenHeight - bottom} px below`);
    if (fit.places.length) fail(`${where}: ${fit.places.join('; ')}`);

    const centred = async (id) => {
        const r = await evaluate(`(() => { const r = document.getElementById('${id}').getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom]; })()`);
        if (Math.abs(r[0] - (screenWidth - r[2])) > 2 || Math.abs(r[1] - (screenHeight - r[3])) > 60) {
            fail(`${where}, #${id} is not centred: ${r.map(Math.round)} on ${screenWidth}x${screenHeight}`);
        }
    };
    await evaluate(`document.getElementById('PushButton3').click()`);
    await waitFor(`飴's box ${where}`, `document.getElementById('box').open`);
    await centred('box');
    await evaluate(`document.getElementById('box-ok').click()`);
    await waitFor(`the ending ${where}`, `document.getElementById('ending').checkVisibility()`);
    await centred('ending');
}

// The rules of the window as forced colours draw them: each shows as a line.
async function forcedColours() {
    await openPage(1280, 800);
    await browser.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    await sleep(200);
    for (const id of ['Separator1', 'Separator4']) {
        const r = await evaluate(`(() => { const r = document.getElementById('${id}').getBoundingClientRect();
            return [Math.floor(r.left) + 4, Math.floor(r.top) - 2, Math.floor(r.width) - 8, Math.ceil(r.height) + 4]; })()`);
        const { data, width } = await browser.region(...r);
        const rows = [];
        for (let y = 0; y < data.length / width; ++y) rows.push(new Set(data.slice(y * width, (y + 1) * width)).size === 1 ? data[y * width] : -1);
        if (new Set(rows).size < 2) fail(`in forced colours, ${id} draws no line`);
    }
}

const PHONES = [[320, 568], [360, 640], [390, 844], [430, 932], [568, 320], [640, 360], [844, 390], [932, 430]];
const scenarios = {
    'every width with a mouse': async () => {
        await scan('with a mouse', widths(320, 2560), 900, {});
        // Where the layouts change, on a screen short enough to need a scroll bar.
        await scan('with a mouse on a short screen', widths(760, 860), 500, {});
    },
    'every width on a touch screen': () => scan('on a touch screen', widths(320, 2560), 800, { touch: true }),
    'every phone width at a 24 px default font': async () => {
        await openPage(390, 844, { touch: true, fontSize: 24 });
        const sizes = await evaluate(`['TextField2', 'Label4', 'TabPanel1-tab1'].map((id) =>
            parseFloat(getComputedStyle(document.getElementById(id)).fontSize))`);
        if (sizes[0] < 24 || sizes[1] < 21 || sizes[2] < 24) fail(`at a 24 px default font the text is drawn at ${sizes} px`);
        await scan('at a 24 px default font', widths(320, 940), 800, { touch: true, fontSize: 24 });
    },
    ...Object.fromEntries(PHONES.map((size) => [`a turn in one view on a ${size.join('x')} phone`, () => oneView(size)])),
    ...Object.fromEntries([[1280, 800], [1920, 1080], [2560, 1440]].map((size) =>
        [`the window fitted to a ${size.join('x')} desktop`, () => desktop(size)])),
    'the rules in forced colours': forcedColours,
};

const failures = [];
// FIT_ONLY=PATTERN plays only the scenarios whose names match it.
const only = new RegExp(process.env.FIT_ONLY ?? '');
for (const [name, play] of Object.entries(scenarios).filter(([name]) => only.test(name))) {
    try {
        await play();
    } catch (error) {
        failures.push(`FAIL: ${name}: ${error.message}`);
        console.error(failures.at(-1));
        await Promise.race([browser.screenshot(join(shots, `fit-${name.replace(/[^\p{L}\p{N}]+/gu, '-')}.png`)).catch(() => {}), sleep(5000)]);
    }
}
await browser.close();
console[failures.length ? 'error' : 'log'](`${failures.length ? 'FAIL' : 'PASS'}: the page fits (${Object.keys(scenarios).length} scenarios)`);
process.exit(failures.length ? 1 : 0);
