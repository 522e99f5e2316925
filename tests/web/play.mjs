// Plays the web build in headless Chromium: the window with its portraits; a level typed and
// a name pasted; 飴 on the first page and its box, with the page's ending held back until the
// box is closed; the ending; and もう一度, a new game with the first texts back.
//   node play.mjs SCREENSHOT_DIR SITE_URL
import { join } from 'node:path';
import { Chromium, sleep } from './chromium.mjs';

const [shots, url] = process.argv.slice(2);
const browser = new Chromium();

// Ends the test as failed, with the page's own output.
async function report(why) {
    console.error(`FAIL: ${why}`);
    // The browser's own log keeps what the page said even when it stopped answering.
    const said = browser.errors.split('\n').filter((line) => line.includes('CONSOLE'));
    if (said.length) console.error(`--- the page's console:\n${said.join('\n')}`);
    await browser.close();
    process.exit(1);
}
setTimeout(() => report('the test took longer than two minutes'), 120000).unref();
const fail = (why) => { throw new Error(why); };

const evaluate = (expression) => browser.evaluate(expression);
const screenshot = (name) => browser.screenshot(join(shots, `${name}.png`));
// While the page reloads, an expression may meet a document still being parsed or no document
// at all; that is "not yet", and only the last such error is told if the wait runs out.
async function waitFor(what, expression, seconds = 30) {
    let lastError = '';
    for (let i = 0; i < seconds * 10; ++i) {
        try {
            if (await evaluate(expression)) return;
        } catch (error) {
            lastError = ` (last: ${error.message})`;
        }
        await sleep(100);
    }
    await screenshot(`timeout-${what.replace(/\W+/g, '-')}`);
    fail(`${what} did not happen within ${seconds} s${lastError}`);
}
const shown = (id) => `(() => {
    const element = document.getElementById('${id}');
    return element !== null && getComputedStyle(element).display !== 'none';
})()`;

// What the screen shows in a rectangle: its pixels as a string that compares equal for equal
// pixels, and how many distinct colours they hold (1 for an empty well). Read from a
// screenshot, since the toolkit draws the canvas with WebGL, which keeps no pixels to read.
const pixels = (x, y, width, height) => browser.pixels(x, y, width, height);

// Whether two readings of the same rectangle show different things: more pixels changed than
// a blinking text cursor (1 by 14) accounts for.
const differ = (a, b) => {
    const left = a.text.split(','), right = b.text.split(',');
    return left.filter((pixel, i) => pixel !== right[i]).length > 40;
};

// Where the window's content (below its menu bar) begins on the page, found by the Demon
// King's well (at 19,11 in the content, 126x114): the first coloured pixel down a column
// through the well, and then along a row of it. Every pixel of the window around it is a
// shade of grey. Null unless the well then holds a picture of many colours.
async function findContent() {
    const { width, height, data } = await browser.region(0, 0, 200, 200);
    const coloured = (x, y) => {
        const pixel = data[y * width + x];
        const channels = [pixel >> 16, (pixel >> 8) & 0xff, pixel & 0xff];
        return Math.max(...channels) - Math.min(...channels) > 12;
    };
    let y = 0;
    while (y < height && !coloured(80, y)) ++y;
    let x = 0;
    while (y + 20 < height && x < width && !coloured(x, y + 20)) ++x;
    if (y + 20 >= height || x >= width) return null;
    const content = { x: x - 19, y: y - 11 };
    const well = await pixels(content.x + 19 + 10, content.y + 11 + 10, 100, 90);
    return well.colours > 200 ? content : null;
}

try {
    await browser.openTab();
    await browser.send('Page.navigate', { url });
    await waitFor('the page loading', `document.readyState === 'complete'`);
    const lang = await evaluate('document.documentElement.lang');
    const title = await evaluate('document.title');
    if (lang !== 'ja' || title !== '勇者救出大作戦') fail(`the page is lang=${lang}, titled ${title}`);

    await waitFor('the game window', shown('screen'));
    await sleep(1000);
    await screenshot('window');
    const content = await findContent();
    if (!content) fail('the Demon King\'s portrait is not on the screen');
    const at = (x, y) => [content.x + x, content.y + y];
    if ((await pixels(...at(4 + 10, 259 + 10), 160, 90)).colours < 200) {
        fail('the captors\' portrait is not on the screen');
    }
    const angerField = at(280, 82);
    const firstAnger = await pixels(...angerField, 60, 24);
    const nameField = at(180, 14);
    const firstName = await pixels(...nameField, 140, 22);

    // A new level typed into the anger field, which a new game must undo.
    await browser.click(...at(300, 94));
    await browser.key('End', 'End', 35);
    await browser.key('Digit5', '5', 53, { text: '5' });
    await sleep(300);
    await screenshot('typed');
    if (!differ(await pixels(...angerField, 60, 24), firstAnger)) {
        fail('typing into the anger field changed nothing on the screen');
    }

    // Japanese pasted into the Demon King's name, the way in that the page names: a real
    // Ctrl+V is the key, then the browser's paste event carrying the text.
    await browser.click(...at(250, 22));
    await browser.key('End', 'End', 35);
    await browser.key('KeyV', 'v', 86, { modifiers: 2 });
    await evaluate(`(() => {
        const data = new DataTransfer();
        data.setData('text/plain', '様');
        document.activeElement.dispatchEvent(
            new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    })()`);
    await sleep(300);
    await screenshot('pasted');
    if (!differ(await pixels(...nameField, 140, 22), firstName)) {
        fail('pasting into the Demon King\'s name changed nothing on the screen');
    }

    // 飴 on the first page: its box, and the page still showing the game behind it.
    const before = await pixels(...at(0, 0), 777, 517);
    await browser.click(...at(406, 306));
    await sleep(1500);
    await screenshot('candy-box');
    if (!differ(await pixels(...at(0, 0), 777, 517), before)) fail('飴 showed no box');
    if (!(await evaluate(shown('screen'))) || await evaluate(shown('ending'))) {
        fail('the game ended while its box was still open');
    }

    await browser.key('Enter', 'Enter', 13);
    await waitFor('the ending page', shown('ending'));
    const ending = await evaluate(`document.getElementById('ending').innerText`);
    for (const words of ['勇者救出大作戦', 'おしまい', 'もう一度']) {
        if (!ending.includes(words)) fail(`the ending page lacks ${words}: ${ending}`);
    }
    await screenshot('ending');

    await evaluate(`document.getElementById('again').click()`);
    await waitFor('a new game window', shown('screen'));
    await sleep(1000);
    const again = await findContent();
    if (!again || again.x !== content.x || again.y !== content.y) fail('no new game window');
    await screenshot('again');
    if (differ(await pixels(...angerField, 60, 24), firstAnger) ||
        differ(await pixels(...nameField, 140, 22), firstName)) {
        fail('the new game does not show the first texts');
    }
    console.log('PASS: web');
    await browser.close();
    process.exit(0);
} catch (error) {
    await report(error.message);
}
