// The site kept on the device, in headless Chromium: installable with its manifest and icons;
// after one visit, playable with the network cut; kept again by one visit after the browser
// emptied its Cache Storage; a new build taken whole on a later load; and a page opened from a
// folder, where nothing is kept, still playing. The scenarios follow one another in one browser
// profile, as one player's visits do. The site is served from a folder below the host's root,
// as on a host of many games, by a server of the tests' own (builds.mjs) that can go down and
// come back at the same address with another build.
//   node offline.mjs SCREENSHOT_DIR SITE_DIR
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
    AGAIN_A, AGAIN_B, Host, buildsOf, makeBuilds, moduleOf, ofBuilds, playScenarios, recordResponses, sha256,
} from './builds.mjs';
import { Chromium, sleep } from './chromium.mjs';

const [shots, siteArgument] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'velmoran-offline-'));
let browser = null;
const evaluate = (expression) => browser.evaluate(expression);

setTimeout(async () => {
    console.error('FAIL: the offline test took longer than three minutes');
    await browser?.close();
    process.exit(1);
}, 180000).unref();

const fail = (why) => { throw new Error(why); };
function expect(what, actual, expected) {
    const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
    if (a !== e) fail(`${what} is ${a}, expected ${e}`);
}

// While a page loads, an expression may meet no document yet: that is "not yet". A function
// is asked here instead of in the page.
async function waitFor(what, expression, seconds = 15) {
    let lastError = '';
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        try {
            const value = typeof expression === 'function' ? expression() : await evaluate(expression);
            if (value) return value;
        } catch (error) {
            lastError = ` (last: ${error.message})`;
        }
        await sleep(50);
    }
    fail(`${what} did not happen within ${seconds} s${lastError}`);
}

const { folders: { A: buildA, B: buildB }, files: builds } = makeBuilds(siteArgument, work);
const FOLDER = '/games/velmoran/';
let served = buildA;
const host = new Host((path) => path.startsWith(FOLDER) && { folders: [served], name: path.slice(FOLDER.length) });
const requests = host.requests;
await host.start();
const url = `http://127.0.0.1:${host.port}${FOLDER}`;
browser = new Chromium();

// The network cut for the page and for its service worker, which fetches on its own; the
// server goes down as well, so that nothing either asks for could come from it. A worker is
// attached to once: a session keeps its conditions, and one left offline would cut the
// worker's network when the test means it back.
const workerSessions = new Map();
async function cutNetwork(offline) {
    const conditions = { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
    await browser.send('Network.enable');
    await browser.send('Network.emulateNetworkConditions', conditions);
    const { targetInfos } = await browser.send('Target.getTargets', {}, null);
    for (const { targetId } of targetInfos.filter((target) => target.type === 'service_worker')) {
        if (!workerSessions.has(targetId)) {
            const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true }, null);
            await browser.send('Network.enable', {}, sessionId);
            workerSessions.set(targetId, sessionId);
        }
        await browser.send('Network.emulateNetworkConditions', conditions, workerSessions.get(targetId));
    }
    if (offline) await host.stop(); else await host.start();
}

async function waitReady(what) {
    await waitFor(`${what} getting ready`, `document.documentElement.dataset.state === 'ready'`, 30);
}

// A reload, seen through to the new document's being ready to play.
async function reload(what) {
    await evaluate('window.velmoranOldPage = true');
    await browser.send('Page.reload');
    await waitFor(`${what}: the page reloading`,
        `!window.velmoranOldPage && document.documentElement.dataset.state === 'ready'`, 30);
}

// The service worker of the site's folder once it has every file kept, and nothing more to
// install: the name of the set it keeps.
const KEPT = `(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || registration.installing || registration.active?.state !== 'activated') return null;
    const names = (await caches.keys()).filter((name) => name.startsWith('velmoran ') && !name.endsWith(' pages'));
    return names.length === 1 && registration.scope === ${JSON.stringify(url)} && names[0];
})()`;
const keptFiles = (cache) => evaluate(`(async () => {
    const cache = await caches.open(${JSON.stringify(cache)});
    return (await cache.keys()).map((request) => request.url.slice(${url.length})).sort();
})()`);

// A picture that the page can decode: the file kept is a whole JPEG or PNG.
const decodes = (path) => evaluate(`(async () => {
    const image = new Image();
    image.src = ${JSON.stringify(path)};
    await image.decode();
    return [image.naturalWidth, image.naturalHeight];
})()`);

// 飴, its box, the ending, and もう一度 bringing a new game: a whole game, played.
async function playCandy(what, again = AGAIN_A) {
    await browser.click(...await evaluate(`(() => {
        const r = document.getElementById('PushButton3').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
    })()`));
    await waitFor(`${what}: 飴's box`, `document.getElementById('box').open &&
        document.getElementById('box-text').textContent.endsWith('が寝返って勇者を解放してしまった！')`);
    await evaluate(`document.getElementById('box-ok').click()`);
    await waitFor(`${what}: the ending`, `document.getElementById('ending').checkVisibility()`);
    expect(`${what}: the button at the ending`, await evaluate(`document.getElementById('again').textContent`), again);
    await evaluate('window.velmoranOldPage = true');
    await evaluate(`document.getElementById('again').click()`);
    await waitFor(`${what}: もう一度`,
        `!window.velmoranOldPage && document.documentElement.dataset.state === 'ready'`, 30);
    expect(`${what}: the Demon King's name after もう一度`,
        await evaluate(`document.getElementById('TextField1').value`), 'ギルディス');
}

const PORTRAITS = Object.keys(builds.A).filter((name) => name.startsWith('Resources/'));
let keptBuild = null;

const scenarios = {
    // First, while the profile has kept nothing. A page opened from a folder has no service
    // worker, and shows its window as it always did. (It does not play: the browser refuses a
    // folder's page the module, which the page asks for with fetch.)
    async 'a page opened from a folder'() {
        const seen = browser.console.length;
        await browser.openTab();
        await browser.send('Page.navigate', { url: pathToFileURL(join(buildA, 'index.html')).href });
        await waitFor('the window from a folder', `(() => {
            const well = document.getElementById('ImageWell1');
            return well.complete && well.naturalWidth > 0 &&
                document.getElementById('TextField1').value === 'ギルディス';
        })()`);
        await waitFor('the page from a folder loading', `document.readyState === 'complete'`);
        await sleep(500);
        const thrown = browser.console.splice(seen).filter((line) => !line.endsWith('TypeError: Failed to fetch'));
        expect('what a page from a folder threw, the module refused aside', thrown, []);
        expect('the service worker of a page from a folder', await evaluate(
            'navigator.serviceWorker.getRegistrations().then(() => "registered", (error) => error.name)'), 'SecurityError');
    },

    async 'a first visit: the manifest, the icons and nothing missing'() {
        await browser.openTab();
        await browser.send('Network.enable');
        const failed = [];
        const stop = browser.onEvent(({ method, params }) => {
            if (method === 'Network.responseReceived' && params.response.status >= 400) {
                failed.push(`${params.response.url} (${params.response.status})`);
            } else if (method === 'Network.loadingFailed' && !params.canceled) {
                failed.push(`a request (${params.errorText})`);
            }
        });
        await browser.send('Page.navigate', { url });
        await waitReady('the first visit');
        keptBuild = await waitFor('the site being kept for playing offline', KEPT, 30);
        stop();
        if (failed.length) fail(`the first visit asked for what is not there: ${failed.join(', ')}`);

        const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
        expect('the installability errors', installabilityErrors, []);
        const { url: manifestUrl, errors, data } = await browser.send('Page.getAppManifest');
        expect('the manifest\'s address', manifestUrl, `${url}manifest.webmanifest`);
        expect('the errors reading the manifest', errors, []);
        const manifest = JSON.parse(data);
        const at = (path) => new URL(path, manifestUrl).href;
        const colour = (property, selector) => evaluate(`(() => {
            const [r, g, b] = getComputedStyle(document.querySelector('${selector}')).${property}
                .match(/[0-9]+/g).map(Number);
            return '#' + [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('');
        })()`);
        expect('the manifest', {
            name: manifest.name, short_name: manifest.short_name, lang: manifest.lang,
            start_url: at(manifest.start_url), scope: at(manifest.scope), display: manifest.display,
            theme_color: manifest.theme_color, background_color: manifest.background_color,
        }, {
            name: '勇者救出大作戦', short_name: '勇者救出', lang: 'ja', start_url: url, scope: url,
            display: 'standalone', theme_color: await colour('backgroundColor', '.titlebar'),
            background_color: await colour('backgroundColor', 'html'),
        });
        if ([...manifest.short_name].length > 6) fail(`the short name ${manifest.short_name} does not fit under an icon`);
        expect('the page\'s theme colour', await evaluate(
            `document.querySelector('meta[name="theme-color"]').content`), manifest.theme_color);

        // Each icon is the size it says; the maskable one is opaque, its art within the circle
        // of 80% a launcher may cut it to, and filling most of it.
        const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose ?? 'any'}`).sort();
        expect('the icons', icons, ['192x192 any', '512x512 maskable']);
        for (const icon of manifest.icons) {
            expect(`${icon.src}'s size`, (await decodes(icon.src)).join('x'), icon.sizes);
        }
        const maskable = manifest.icons.find((icon) => icon.purpose === 'maskable');
        const art = await evaluate(`(async () => {
            const image = new Image();
            image.src = ${JSON.stringify(maskable.src)};
            await image.decode();
            const size = image.naturalWidth, canvas = document.createElement('canvas');
            canvas.width = canvas.height = size;
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const rgba = context.getImageData(0, 0, size, size).data;
            const background = [...rgba.slice(0, 3)];
            let translucent = 0, outside = 0, reach = 0;
            for (let y = 0; y < size; ++y) for (let x = 0; x < size; ++x) {
                const i = (y * size + x) * 4;
                if (rgba[i + 3] < 255) ++translucent;
                const art = [0, 1, 2].some((c) => Math.abs(rgba[i + c] - background[c]) > 6);
                const r = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / size;
                if (art && r > 0.4) ++outside;
                if (art) reach = Math.max(reach, r);
            }
            return { background, translucent, outside, reach };
        })()`);
        expect('the maskable icon\'s background', '#' + art.background.map((c) => c.toString(16).padStart(2, '0')).join(''),
            manifest.theme_color);
        expect('the maskable icon\'s translucent pixels', art.translucent, 0);
        expect('the maskable icon\'s pixels of art outside its safe circle', art.outside, 0);
        if (art.reach < 0.35) fail(`the maskable icon's art reaches only ${art.reach.toFixed(2)} of its width from the middle`);
        expect('the page\'s icon', await decodes(await evaluate(`document.querySelector('link[rel="icon"]').href`))
            .then((size) => size.every((side) => side > 0)), true);

        // Kept: every file of the build, the worker itself aside.
        expect('the files kept', await keptFiles(keptBuild), Object.keys(builds.A).sort());
    },

    async 'offline after one visit'() {
        await cutNetwork(true);
        try {
            const before = requests.length;
            await reload('offline');
            expect('the page\'s service worker', await evaluate('!!navigator.serviceWorker.controller'), true);
            for (const portrait of PORTRAITS) {
                expect(`${portrait} offline`, (await decodes(portrait)).every((side) => side > 0), true);
            }
            await waitFor('the Demon King\'s portrait on show offline', `(() => {
                const well = document.getElementById('ImageWell1');
                return well.complete && well.naturalWidth > 0 && well.checkVisibility();
            })()`);
            await playCandy('offline');
            expect('the requests that reached the host offline', requests.slice(before), []);
        } finally {
            await cutNetwork(false);
        }
    },

    // The browser (clearing "cached images and files") or its developer tools may empty the
    // Cache Storage alone, leaving the service worker registered with nothing kept: one visit
    // online keeps the build again.
    async 'offline again after the kept files were cleared and one visit'() {
        await browser.send('Storage.clearDataForOrigin',
            { origin: new URL(url).origin, storageTypes: 'cache_storage' });
        expect('the service worker and the caches once the Cache Storage was cleared', await evaluate(`(async () =>
            [(await navigator.serviceWorker.getRegistration())?.active?.state, await caches.keys()])()`),
            ['activated', []]);
        await reload('the visit after the Cache Storage was cleared');
        expect('the build kept again', await waitFor('the site being kept again', KEPT, 30), keptBuild);
        // The worker is at work already: its files go in one after another.
        const files = Object.keys(builds.A).sort();
        await waitFor('every file being kept again', `(async () =>
            (await (await caches.open(${JSON.stringify(keptBuild)})).keys()).length === ${files.length})()`);
        expect('the files kept again', await keptFiles(keptBuild), files);
        await cutNetwork(true);
        try {
            await reload('offline after the files were kept again');
            await playCandy('offline after the files were kept again');
        } finally {
            await cutNetwork(false);
        }
    },

    async 'a new build, taken whole'() {
        await browser.send('Network.enable');
        served = buildB;
        const loads = [];
        while (loads.at(-1) !== 'B') {
            if (loads.length === 3) fail(`three loads after build B came used ${loads.join(', ')}`);
            const what = `load ${loads.length + 1} after build B came`;
            const stop = recordResponses(browser);
            await reload(what);
            const again = await evaluate(`document.getElementById('again').textContent`);
            const responses = await stop();
            const unread = responses.filter((response) => response.unread);
            if (unread.length) fail(`${what}: no body for ${unread.map((r) => `${r.url} (${r.unread})`).join(', ')}`);
            const whole = buildsOf(builds, url, responses);
            if (whole.length === 0) fail(`${what} mixed the builds: ${ofBuilds(builds, url, responses)}`);
            expect(`${what}: the text of the build it used`, again, whole.includes('B') ? AGAIN_B : AGAIN_A);
            loads.push(whole.includes('B') ? 'B' : 'A');
            // A player reloads a page some time after it came: by then the browser has looked
            // for a new build and fetched it.
            if (loads.at(-1) === 'A') {
                await waitFor(`${what}: build B fetched`, `(async () => {
                    const registration = await navigator.serviceWorker.getRegistration();
                    const names = await caches.keys();
                    return !registration.installing && !registration.waiting && names.some((name) =>
                        name.startsWith('velmoran ') && !name.endsWith(' pages') && name !== ${JSON.stringify(keptBuild)});
                })()`);
                // The page still open goes on taking build A's files, now that B serves new pages.
                const { script } = moduleOf(buildA);
                const late = await evaluate(`fetch('${script}').then((response) => response.text())`);
                expect(`${what}: the module's script fetched by the page after build B came`,
                    Object.keys(builds).filter((build) => builds[build][script] === sha256(late)), ['A']);
            }
        }
        const kept = await waitFor('the old build being removed', KEPT);
        if (kept === keptBuild) fail('build B is kept under build A\'s name');
        expect('the files kept of build B', await keptFiles(kept), Object.keys(builds.B).sort());
        await cutNetwork(true);
        try {
            await reload('build B offline');
            await playCandy('build B offline', AGAIN_B);
        } finally {
            await cutNetwork(false);
        }
    },
};

const failures = await playScenarios(browser, scenarios, { shots, prefix: 'offline', chained: true });
await browser.close();
await host.stop().catch(() => {});
rmSync(work, { recursive: true, force: true });
if (failures.length) {
    if (browser.console.length) console.error(`--- the page's console:\n${browser.console.join('\n')}`);
    process.exit(1);
}
console.log(`PASS: web offline (${Object.keys(scenarios).join('; ')})`);
process.exit(0);
