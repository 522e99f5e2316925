// The site as a host serves it half way through a deploy, in headless Chromium: a first visit,
// with no service worker to keep the builds apart, that gets one build's index.html and the
// other build's files shows one build whole, or fails with the page's own words; it never runs
// one build's page with the other's module. Each visit is to a folder of its own on the host,
// which nothing has visited before.
//   node deploy.mjs SCREENSHOT_DIR SITE_DIR
import { readdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Host, buildsOf, makeBuilds, moduleOf, ofBuilds, playScenarios, recordResponses, sha256 } from './builds.mjs';
import { Chromium, sleep } from './chromium.mjs';

const [shots, site] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'velmoran-deploy-'));
const browser = new Chromium();
const evaluate = (expression) => browser.evaluate(expression);
setTimeout(async () => {
    console.error('FAIL: the deploy test took longer than two minutes');
    await browser.close();
    process.exit(1);
}, 120000).unref();

const fail = (why) => { throw new Error(why); };
function expect(what, actual, expected) {
    const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
    if (a !== e) fail(`${what} is ${a}, expected ${e}`);
}
async function waitFor(what, expression, seconds = 30) {
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        const value = await evaluate(expression).catch(() => null);
        if (value) return value;
        await sleep(50);
    }
    fail(`${what} did not happen within ${seconds} s`);
}

const { folders, files: builds } = makeBuilds(site, work);
const NOT_LOADED = 'ゲームを読み込めませんでした。ページを読み込み直してください。';

// What a host may hold in the middle of a deploy: each build's page, with the other build's
// files in place of its own, or with the other build's files put beside its own (what a host
// that keeps the earlier build's files for a while holds). /N/ is the Nth of them.
const DEPLOYS = [
    { page: 'A', files: ['B'], shows: null },
    { page: 'B', files: ['A'], shows: null },
    { page: 'A', files: ['B', 'A'], shows: 'A' },
    { page: 'B', files: ['A', 'B'], shows: 'B' },
];
const host = new Host((path) => {
    const [, number, name] = path.match(/^\/([0-9]+)\/(.*)$/) ?? [];
    const deploy = DEPLOYS[number];
    if (!deploy) return null;
    const from = name === 'index.html' ? [deploy.page] : deploy.files;
    return { folders: from.map((build) => folders[build]), name };
});
await host.start();

// The module a page names is its files' content: each name holds the start of its file's
// SHA-256, the script names the wasm, and the folder holds no module of an earlier build.
function checkNamed(build) {
    const folder = folders[build];
    const { script, wasm } = moduleOf(folder);
    for (const name of [script, wasm]) {
        const digest = sha256(readFileSync(join(folder, name)));
        if (!name.includes(`.${digest.slice(0, 16)}.`)) fail(`build ${build}: ${name} holds a file of SHA-256 ${digest}`);
    }
    if (!readFileSync(join(folder, script), 'utf8').includes(`"${wasm}"`)) fail(`build ${build}: ${script} does not name ${wasm}`);
    expect(`build ${build}'s module files`, readdirSync(folder).filter((name) => name.startsWith('velmoran.')).sort(),
        [script, wasm].sort());
    return { script, wasm };
}

const scenarios = {
    async 'each build names its module by its content'() {
        const [a, b] = [checkNamed('A'), checkNamed('B')];
        if (a.script === b.script || a.wasm === b.wasm) fail('builds A and B name a module file alike');
    },
};
for (const [number, { page, files, shows }] of DEPLOYS.entries()) {
    scenarios[`${page}'s page with ${files.join(' and ')}'s files`] = async () => {
        const url = `http://127.0.0.1:${host.port}/${number}/`;
        await browser.openTab();
        await browser.send('Network.enable');
        const stop = recordResponses(browser);
        await browser.send('Page.navigate', { url });
        const state = await waitFor('the page getting ready or saying it cannot', `(() => {
            const status = document.getElementById('status')?.textContent;
            return document.documentElement.dataset.state === 'ready' ? 'ready' : status === ${JSON.stringify(NOT_LOADED)} && status;
        })()`);
        expect('the page\'s service worker on a first visit', await evaluate('navigator.serviceWorker.controller'), null);
        // What comes late, such as a portrait, is in.
        await waitFor('the page loading', `document.readyState === 'complete'`);
        await sleep(300);
        const responses = (await stop()).filter((response) => response.url.startsWith(url));
        const unread = responses.filter((response) => response.unread);
        if (unread.length) fail(`no body for ${unread.map((r) => `${r.url} (${r.unread})`).join(', ')}`);
        const found = responses.filter((response) => response.status === 200);
        const missing = responses.filter((response) => response.status !== 200).map((response) => response.url.slice(url.length));
        const used = buildsOf(builds, url, found);
        if (!used.includes(page)) fail(`the page mixed the builds: ${ofBuilds(builds, url, found)}`);
        if (shows) {
            expect('what the page did', state, 'ready');
            expect('the files missing', missing, []);
        } else {
            expect('what the page did', state, NOT_LOADED);
            expect('the files missing', missing, [moduleOf(folders[page]).script]);
        }
    };
}

const failures = await playScenarios(browser, scenarios, { shots, prefix: 'deploy' });
await browser.close();
await host.stop();
rmSync(work, { recursive: true, force: true });
if (failures.length) {
    if (browser.console.length) console.error(`--- the page's console:\n${browser.console.join('\n')}`);
    process.exit(1);
}
console.log(`PASS: web deploy (${Object.keys(scenarios).join('; ')})`);
process.exit(0);
