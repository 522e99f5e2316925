// Plays the game (game.mjs) in headless Firefox ESR, driven over WebDriver BiDi, which Firefox
// speaks itself: puppeteer-core talks it, and no geckodriver is needed.
//   node firefox.mjs SCREENSHOT_DIR SITE_URL
import puppeteer from 'puppeteer-core';
import { playIn } from './game.mjs';

const [shots, url] = process.argv.slice(2);
const started = performance.now();
const firefox = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    // Scroll bars drawn over the page, as on a phone, take none of its width.
    extraPrefsFirefox: { 'ui.useOverlayScrollbars': 1 },
});
setTimeout(() => {
    console.error('FAIL: Firefox took longer than three minutes');
    firefox.process()?.kill('SIGKILL');
    process.exit(1);
}, 180000).unref();

// Over BiDi Firefox tells what the page writes to its console and what it throws, as Chromium
// does; a resource the server refused (a missing icon, say) goes into Chromium's console too.
let errors = [];
let page = null;
const driver = {
    async open(address, [width, height]) {
        await page?.close();
        page = await firefox.newPage();
        page.on('console', (message) => {
            if (message.type() === 'error') errors.push(`console.error: ${message.text()}`);
        });
        page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
        page.on('response', (response) => {
            if (response.status() >= 400) errors.push(`${response.status()} for ${response.url()}`);
        });
        await page.setViewport({ width, height });
        await page.goto(address);
    },
    evaluate: (expression) => page.evaluate(expression),
    click: (id) => page.click(`#${id}`),
    async type(id, keys) {
        await page.click(`#${id}`);
        for (const key of keys) {
            if (key === 'Home' || key === 'End') await page.keyboard.press(key);
            else await page.keyboard.type(key);
        }
    },
    async reload() {
        await page.reload();
    },
    async hold(id, key, repeats) {
        await page.focus(`#${id}`);
        // A key pressed while it is down is a repeat, as a keyboard sends 25 a second.
        for (let i = 0; i <= repeats; ++i) {
            await page.keyboard.down(key);
            await new Promise((resolve) => setTimeout(resolve, 40));
        }
        await page.keyboard.up(key);
    },
    errors() {
        const seen = errors;
        errors = [];
        return seen;
    },
    screenshot: (path) => page.screenshot({ path }),
    capture: () => page.screenshot({ encoding: 'base64' }),
};

const failures = await playIn(`Firefox ${(await firefox.version()).split('/')[1]}`, driver, url, shots);
await firefox.close();
const took = `${((performance.now() - started) / 1000).toFixed(1)} s`;
console[failures.length ? 'error' : 'log'](`${failures.length ? 'FAIL' : 'PASS'}: web in Firefox (${took})`);
process.exit(failures.length ? 1 : 0);
