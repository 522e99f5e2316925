// Web benchmark: what a player downloads, and how long the page takes from navigation until
// the Demon King's portrait and name are on the screen, against a static copy of the same
// page that runs no script at all: what the page costs above plain HTML. Then the same for a
// second visit, online and offline, which the service worker answers from what it kept of
// the first, against that first visit.
//   node bench/web.mjs SITE_DIR ROUNDS SITE_URL
// SITE_DIR is the folder served at SITE_URL, a copy of the site: the static copy is written
// into it as snapshot.html. A first visit is a new tab with the browser's cache off and nothing
// kept by the site's service worker; a second visit a new tab with the browser's cache off, so
// that what it gains is what the service worker kept. From 127.0.0.1 the network costs almost
// nothing, so both visits are also made over a phone's slow network, as Lighthouse's mobile
// run emulates it.
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Chromium, sleep } from '../tests/web/chromium.mjs';

const [site, roundsText, url] = process.argv.slice(2);
const rounds = Math.max(1, Number(roundsText) || 1);
const KB = 1000;
const BUDGET = 300 * KB;
const TARGET_RATIO = 1.5;
const SNAPSHOT = 'snapshot.html';

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Sizes as served and as a server that compresses would send them; the portraits are in
// Resources/, so subfolders count too.
const files = (folder) => readdirSync(folder).sort().flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
});
let raw = 0, gzipped = 0;
const width = Math.max(...files(site).map((path) => relative(site, path).length));
console.log(`${'file'.padEnd(width)} ${'bytes'.padStart(9)} ${'gzip -9'.padStart(9)}`);
for (const path of files(site)) {
    const bytes = readFileSync(path);
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`${relative(site, path).padEnd(width)} ${String(bytes.length).padStart(9)} ${String(packed).padStart(9)}`);
}
console.log(`${'total'.padEnd(width)} ${String(raw).padStart(9)} ${String(gzipped).padStart(9)}` +
    `  (${(gzipped / KB).toFixed(0)} KB gzipped: ${(gzipped / BUDGET).toFixed(2)} of the ` +
    `${BUDGET / KB} KB budget${gzipped > BUDGET ? ', OVER' : ''})`);

const browser = new Chromium();
const stop = async (why) => {
    console.error(`bench/web: ${why}`);
    await browser.close();
    process.exit(1);
};
setTimeout(() => stop('the benchmark took longer than ten minutes'), 600000).unref();

// While a page loads, an expression may meet no document yet; that is "not yet".
async function waitFor(what, expression, seconds = 60) {
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        const value = await browser.evaluate(expression).catch(() => null);
        if (value !== null && value !== undefined && value !== false) return value;
        await sleep(20);
    }
    return stop(`${what} did not happen within ${seconds} s`);
}

// The moments, put in every document before any of its own scripts, so that the game's page
// and the static copy are watched alike: the first animation frame (the one then painted) in
// which the Demon King's portrait is loaded and laid out, and his name field too; and for the
// game's page, the first in which it is ready to play. In milliseconds since navigation began.
const WATCH = `(() => {
    // Every task of 50 ms or more that held the main thread.
    window.velmoranLongTasks = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.velmoranLongTasks.push(entry.duration);
    }).observe({ type: 'longtask', buffered: true });
    const shown = (element) => element !== null && element.checkVisibility() &&
        element.getBoundingClientRect().width > 0;
    const check = () => {
        const well = document.getElementById('ImageWell1');
        if (window.velmoranShownAt === undefined && shown(well) && well.complete &&
            well.naturalWidth > 0 && shown(document.getElementById('TextField1'))) {
            window.velmoranShownAt = performance.now();
        }
        if (document.documentElement.dataset.state === 'ready') {
            window.velmoranReadyAt = performance.now();
        }
        // The static copy, which has no script, is never ready: once it is all parsed and
        // shown, nothing more is watched there.
        const game = document.scripts.length > 0;
        if (window.velmoranShownAt === undefined || document.readyState !== 'complete' ||
            (game && window.velmoranReadyAt === undefined)) {
            requestAnimationFrame(check);
        }
    };
    requestAnimationFrame(check);
})()`;

// The static copy: the game's page once ready, without a script, so that it shows the same
// window with the same files and nothing runs. The game writes its fields' texts as values,
// which markup keeps only as attributes and content. This first load also warms the browser up.
await browser.openTab();
await browser.send('Page.navigate', { url });
await waitFor('the page getting ready', `document.documentElement.dataset.state === 'ready'`);
const html = await browser.evaluate(`(() => {
    const copy = document.documentElement.cloneNode(true);
    const fields = [...document.querySelectorAll('input, textarea')];
    [...copy.querySelectorAll('input, textarea')].forEach((field, i) => {
        if (field.localName === 'input') field.setAttribute('value', fields[i].value);
        else field.textContent = fields[i].value;
    });
    for (const script of copy.querySelectorAll('script')) script.remove();
    delete copy.dataset.state;
    return copy.outerHTML;
})()`);
writeFileSync(join(site, SNAPSHOT), `<!doctype html>\n${html}\n`);

// Forgets what the site's service worker kept, so that the next load is a first visit.
const forget = () => browser.send('Storage.clearDataForOrigin',
    { origin: new URL(url).origin, storageTypes: 'service_workers,cache_storage' });

// 150 ms there and back, 1.6 Mbit/s down and 750 kbit/s up.
const SLOW = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 };
const OFFLINE = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

// One load of the game's page (PATH '') or of the static copy: when its first frame showed
// the portrait and the name, and for the game's page when it was ready to play (waited for,
// so that its start-up weighs on no later load). A first visit forgets what was kept; a
// NETWORK of SLOW or OFFLINE is emulated for the page.
async function load(path, { first = true, network = null } = {}) {
    const what = `${path || 'the page'}${first ? '' : ' (second visit)'}` +
        `${network === OFFLINE ? ' offline' : network === SLOW ? ' on a slow network' : ''}`;
    await browser.openTab();
    if (first) await forget();
    await browser.send('Network.enable');
    await browser.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (network) await browser.send('Network.emulateNetworkConditions', network);
    await browser.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH });
    await browser.send('Page.navigate', { url: new URL(path, url).href });
    const shown = await waitFor(`${what} showing the Demon King`, 'window.velmoranShownAt');
    const ready = path ? null : await waitFor('the page getting ready', 'window.velmoranReadyAt');
    // Start-up's steps as the page marks them: its script loaded, the module started; and the
    // longest task until then.
    const steps = await browser.evaluate(`(() => {
        const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
        return { script: at('velmoran-script'), instantiated: at('velmoran-instantiated'),
                 initialised: at('velmoran-initialised'), started: at('velmoran-ready'),
                 longest: Math.max(0, ...window.velmoranLongTasks) };
    })()`);
    // A look at the screen once settled: the well holds a picture of many colours, not an
    // empty box. (A screenshot asked for while the module takes the first state over can
    // come back with the well still white.)
    const well = await browser.evaluate(`(() => {
        const r = document.getElementById('ImageWell1').getBoundingClientRect();
        return [Math.ceil(r.left), Math.ceil(r.top), Math.floor(r.width) - 1, Math.floor(r.height) - 1];
    })()`);
    const colours = new Set((await browser.region(...well)).data).size;
    if (colours < 200) await stop(`${what} shows ${colours} colours in the Demon King's well`);
    if (!path && first) {
        await waitFor('the site being kept', `navigator.serviceWorker.getRegistration().then((r) =>
            r !== undefined && !r.installing && r.active?.state === 'activated')`);
    }
    if (!path && !first && !await browser.evaluate('!!navigator.serviceWorker.controller')) {
        await stop(`${what} was not answered by the service worker`);
    }
    return { shown, ready, ...steps };
}

const times = { page: [], snapshot: [], ready: [], online: [], offline: [], slowFirst: [], slowSecond: [],
                slowFirstReady: [], slowSecondReady: [], script: [], instantiated: [], initialised: [],
                longest: [], snapshotLongest: [] };
const ms = (value) => `${value.toFixed(0).padStart(5)} ms`;
console.log(`\nfirst frame (the Demon King's portrait and name shown), ${rounds} rounds of loads:`);
for (let round = 0; round < rounds; ++round) {
    // Both in every round, each first in turn, so that neither always has the fresher browser.
    for (const path of round % 2 ? [SNAPSHOT, ''] : ['', SNAPSHOT]) {
        if (path) {
            const copy = await load(path);
            times.snapshot.push(copy.shown);
            times.snapshotLongest.push(copy.longest);
            continue;
        }
        const first = await load('');
        times.page.push(first.shown);
        times.ready.push(first.ready);
        times.script.push(first.script);
        times.instantiated.push(first.instantiated);
        times.initialised.push(first.initialised);
        times.longest.push(first.longest);
        times.online.push((await load('', { first: false })).shown);
        times.offline.push((await load('', { first: false, network: OFFLINE })).shown);
        for (const [first, key] of [[true, 'slowFirst'], [false, 'slowSecond']]) {
            const slow = await load('', { first, network: SLOW });
            times[key].push(slow.shown);
            times[`${key}Ready`].push(slow.ready);
        }
    }
    console.log(`round ${String(round + 1).padStart(2)}: page ${ms(times.page.at(-1))} ` +
        `(ready to play ${ms(times.ready.at(-1))}), snapshot ${ms(times.snapshot.at(-1))}, ` +
        `second visit ${ms(times.online.at(-1))}, offline ${ms(times.offline.at(-1))}; ` +
        `slow network: first ${ms(times.slowFirst.at(-1))}, second ${ms(times.slowSecond.at(-1))}`);
}

const [pageMedian, snapshotMedian] = [median(times.page), median(times.snapshot)];
const [onlineMedian, offlineMedian] = [median(times.online), median(times.offline)];
const ratio = pageMedian / snapshotMedian;
console.log(`page:     median ${pageMedian.toFixed(0)} ms to the first frame, ${median(times.ready).toFixed(0)} ms until ready to play`);
console.log(`snapshot: median ${snapshotMedian.toFixed(0)} ms to the first frame`);
console.log(`start-up, medians from navigation: the module's script loaded ${median(times.script).toFixed(0)} ms, ` +
    `the module compiled and made ${median(times.instantiated).toFixed(0)} ms, its own set-up done ` +
    `${median(times.initialised).toFixed(0)} ms, the game's start-up over ${median(times.ready).toFixed(0)} ms; ` +
    `the longest task until then ` +
    `${median(times.longest).toFixed(0)} ms (the snapshot's ${median(times.snapshotLongest).toFixed(0)} ms; 0: none of 50 ms)`);
console.log(`page / snapshot: ${ratio.toFixed(2)} (target at most ${TARGET_RATIO}${ratio > TARGET_RATIO ? ', OVER' : ''})`);
console.log(`second visit / first visit: online ${(onlineMedian / pageMedian).toFixed(2)} ` +
    `(${onlineMedian.toFixed(0)} ms), offline ${(offlineMedian / pageMedian).toFixed(2)} (${offlineMedian.toFixed(0)} ms)`);
const [slowFirst, slowSecond] = [median(times.slowFirst), median(times.slowSecond)];
const [slowFirstReady, slowSecondReady] = [median(times.slowFirstReady), median(times.slowSecondReady)];
console.log(`on a slow network: second visit / first visit ${(slowSecond / slowFirst).toFixed(2)} ` +
    `(${slowSecond.toFixed(0)} ms against ${slowFirst.toFixed(0)} ms), ready to play ` +
    `${(slowSecondReady / slowFirstReady).toFixed(2)} (${slowSecondReady.toFixed(0)} ms against ${slowFirstReady.toFixed(0)} ms)`);
await browser.close();
process.exit(0);
