// Photographs the browser build in the folder named first as a phone held sideways: the title, the
// name, every scene, the island's panels, the menu's panels and the phone held upright, each as a
// PNG in the folder named second, and tells the smallest button and text of each in CSS pixels.
// Started by tools/web/contact-sheet with those folders and the site's server.
'use strict';
const path = require('node:path');
const {phone, open, close, screen, until, tap, tapIn, covers} = require('../../tests/web/phone.cjs');

const [site, folder, server] = process.argv.slice(2);
let address;
const scenes = ['Tutorial', 'One', 'Outside', 'Outside2', 'Outside3', 'Outside4', 'Outside5', 'VdrlDrag',
    'Brikvale', 'Showcase', 'Intro', 'Menu', 'RealWorld', 'Prototype'];
const island = ['Badges', 'Store', 'Bag', 'Party', 'Pause'];
const settle = 6000;  // ms for a scene to come in
const grow = 1500;  // ms for a panel to grow to its size
const shots = [];

/// A phone held upright shows the page's notice, and the game held behind it is not measured.
async function shoot(tab, name, measured = true) {
    const file = path.join(folder, `${String(shots.length + 1).padStart(2, '0')}-${name}.png`);
    await tab.screenshot({path: file});
    shots.push(file);
    if (!measured) return null;
    const shown = await screen(tab);
    const button = Math.min(...(shown.buttons || []).map(b => Math.min(b.rect[2], b.rect[3])));
    const text = Math.min(...(shown.textSizes || []).map(t => t.size));
    console.log(`${name.padEnd(24)} ${button.toFixed(1).padStart(8)} ${text.toFixed(1).padStart(8)}`);
    return shown;
}

/// Opens a scene in a browser context and on a save of its own, and lets it settle.
async function visit(browser, scene) {
    const context = await browser.newContext(phone);
    const tab = await context.newPage();
    await tab.goto(`${address}?seed=1&scene=${scene}&save=/${scene}`);
    await until(scene, s => s.scene === scene, 120, tab);
    await tab.waitForTimeout(settle);
    return tab;
}

/// A panel over the whole screen, such as a welcome, is tapped away.
async function tapAway(tab) {
    const shown = await screen(tab);
    const cover = (shown.buttons || []).find(covers);
    if (!cover) return false;
    await tapIn(cover.rect, tab);
    await tab.waitForTimeout(grow);
    return true;
}

async function title(browser) {
    const context = await browser.newContext(phone);
    const tab = await context.newPage();
    await tab.goto(`${address}?seed=1&save=/title`);
    await until('title', s => (s.buttons || []).some(b => b.label === 'Yes, I agree'), 120, tab);
    await tab.waitForTimeout(grow);
    await shoot(tab, 'title');
    await tap('Yes, I agree', tab);
    await until('name field', s => (s.texts || []).includes('Type your name'), 60, tab);
    await tab.waitForTimeout(grow);
    await shoot(tab, 'name');
    await tab.setViewportSize({width: phone.viewport.height, height: phone.viewport.width});
    await tab.waitForTimeout(grow);
    await shoot(tab, 'upright', false);
    await context.close();
}

async function islandPanels(browser) {
    const tab = await visit(browser, 'Outside');
    await until('welcome', s => (s.buttons || []).some(covers), 30, tab);
    await tapAway(tab);
    for (const panel of island) {
        await tap(panel, tab);
        await tab.waitForTimeout(grow);
        const shown = await shoot(tab, `Outside-${panel}`);
        const close = shown.buttons.find(b => /Close|Back|Resume/.test(b.label + b.path)) ||
            shown.buttons.find(b => b.label === panel);
        await tapIn(close.rect, tab);
        await tab.waitForTimeout(grow);
    }
    await tab.context().close();
}

/// Each of the menu's buttons but the one that leaves, on a menu of its own.
async function menuPanels(browser) {
    const menu = await visit(browser, 'Menu');
    const labels = (await screen(menu)).buttons.map(b => b.label).filter(label => label && label !== 'Quit');
    await menu.context().close();
    for (const label of labels) {
        const tab = await visit(browser, 'Menu');
        await tap(label, tab);
        await tab.waitForTimeout(settle);
        await shoot(tab, `Menu-${label.replace(/\W+/g, '')}`);
        await tab.context().close();
    }
}

(async () => {
    const harness = await open(site, folder, server);
    const {browser} = harness;
    address = harness.address;
    try {
        console.log('shot                     least button  least text (CSS pixels)');
        await title(browser);
        for (const scene of scenes) {
            const tab = await visit(browser, scene);
            await shoot(tab, scene);
            if (await tapAway(tab)) await shoot(tab, `${scene}-played`);
            await tab.context().close();
        }
        await islandPanels(browser);
        await menuPanels(browser);
    } finally {
        await close(harness);
    }
})();
