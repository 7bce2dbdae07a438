// The workspace page. It talks to Pebblo only through the "fenwa" message
// handler and "fenwa-native" events, and to its own server through /api with
// the token it was opened with. Everything shown is set as text, never HTML.

// ---- start-up: query, token, language -----------------------------------------

import { pickLanguage, translator, isRightToLeft } from './i18n.js';

const query = new URLSearchParams(location.search);

// Pebblo may name the language (?lang=); else the browser's own languages,
// which inside Pebblo follow its choice.
const lang = pickLanguage([query.get('lang'), ...(navigator.languages || []), navigator.language]);
async function loadTable(name) {
  try {
    const response = await fetch(`i18n/${name}.json`);
    if (response.ok) return await response.json();
  } catch { /* keys are shown as they are */ }
  return {};
}
const tableLoading = loadTable(lang);
// Until the table is in, a text shows as its key.
let t = translator(lang, {});
document.documentElement.lang = lang;
document.documentElement.dir = isRightToLeft(lang) ? 'rtl' : 'ltr';
// Each formatter is made when first used: ICU's data for one costs the page
// megabytes, and a page showing no date or number never needs it.
function madeOnUse(make) {
  let made = null;
  return () => (made ??= make());
}
const dateFormat = madeOnUse(() => new Intl.DateTimeFormat(lang, { dateStyle: 'medium', timeZone: 'UTC' }));
const timeFormat = madeOnUse(() => new Intl.DateTimeFormat(lang, { hour: '2-digit', minute: '2-digit', timeZone: 'UTC' }));
// A task's "2027-01-04" and "09:30" as the language writes them; anything else as it is.
function shownDate(iso) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(iso || '');
  return m ? dateFormat().format(Date.UTC(+m[1], +m[2] - 1, +m[3])) : iso;
}
function shownTime(hhmm) {
  const m = /^(\d{2}):(\d{2})$/.exec(hhmm || '');
  return m ? timeFormat().format(Date.UTC(2000, 0, 1, +m[1], +m[2])) : hhmm;
}
const inPebblo = query.get('native') === '1';
const embedded = query.get('embedded') === '1';
const VIEWS = ['chat', 'tasks', 'accounts', 'centro', 'panorama', 'home'];

function readToken() {
  const fragment = new URLSearchParams(location.hash.slice(1));
  const given = fragment.get('token');
  if (given) {
    // Out of the address bar (and of anything that copies it); kept for a reload.
    history.replaceState(null, '', location.pathname + location.search);
    try { sessionStorage.setItem('fenwa-token', given); } catch { /* private mode */ }
    return given;
  }
  try { return sessionStorage.getItem('fenwa-token') || ''; } catch { return ''; }
}
const token = readToken();

const state = {
  view: VIEWS.includes(query.get('view')) ? query.get('view') : embedded ? 'chat' : 'home',
  sidebar: query.get('sidebar') === '1',
  revision: 0,
  serverDown: '',
  chat: { messages: [], streaming: null, info: null, draftBeforeDictation: null, dictating: false, status: '', attachments: [], capturing: false },
};

// ---- bridge ------------------------------------------------------------------

const handler = window.webkit?.messageHandlers?.fenwa;
const hasBridge = !!(handler && typeof handler.postMessage === 'function');
const pending = new Map();
// Outside the island Pebblo shows the page in its own panel at a screen edge.
const docked = hasBridge && !embedded;

function newId() {
  return crypto.randomUUID ? crypto.randomUUID() : String(Date.now()) + Math.random().toString(16).slice(2);
}

// Sends one request to Pebblo; resolves with its result, rejects with its error sentence.
export function callNative(action, payload = {}, timeoutMs = 120000) {
  if (!hasBridge) return Promise.reject(new Error(t('Esto solo funciona dentro de Pebblo.')));
  const id = newId();
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      pending.delete(id);
      reject(new Error(t('Pebblo no ha contestado.')));
    }, timeoutMs);
    pending.set(id, { resolve, reject, timer });
    try {
      handler.postMessage({ id, action, payload });
    } catch (e) {
      clearTimeout(timer);
      pending.delete(id);
      reject(new Error(t('No se pudo hablar con Pebblo.')));
    }
  });
}

function tell(action, payload = {}) {
  if (hasBridge) callNative(action, payload).catch(() => {});
}

window.addEventListener('fenwa-native', (event) => {
  let detail = event.detail;
  if (typeof detail === 'string') {
    try { detail = JSON.parse(detail); } catch { return; }
  }
  if (!detail || typeof detail !== 'object') return;
  if (typeof detail.id === 'string' && pending.has(detail.id)) {
    const p = pending.get(detail.id);
    pending.delete(detail.id);
    clearTimeout(p.timer);
    if (typeof detail.error === 'string') p.reject(new Error(detail.error));
    else p.resolve(detail.result && typeof detail.result === 'object' ? detail.result : {});
    return;
  }
  if (typeof detail.event === 'string') onNotice(detail);
});

function onNotice(n) {
  switch (n.event) {
    case 'navigate':
      if (typeof n.revision === 'number' && n.revision < state.revision) return;
      if (typeof n.revision === 'number') state.revision = n.revision;
      state.sidebar = n.sidebar === true;
      show(VIEWS.includes(n.view) ? n.view : state.view);
      // The provider may have changed while the chat stayed the page shown.
      if (state.view === 'chat' && n.view === 'chat') loadChatInfo();
      break;
    case 'dock':
      if (typeof n.edge === 'string') {
        document.body.dataset.edge = n.edge;
        markDockEdge();
      }
      break;
    case 'serverError':
      state.serverDown = typeof n.error === 'string' ? n.error : t('El servicio local se ha detenido.');
      showBanner(state.serverDown);
      // Asked again until it answers, which lifts the notice.
      tasksState.trouble = true;
      scheduleTaskRetry();
      render();
      break;
    case 'quickTaskAvailable':
      if (state.view === 'tasks') takeQuickTask();
      break;
    case 'workspaceContextAvailable':
      if (state.view === 'chat') takeContext();
      break;
    case 'taskSize':
      if (typeof n.width === 'number' && typeof n.height === 'number') {
        document.documentElement.style.setProperty('--task-width', n.width + 'px');
        document.documentElement.style.setProperty('--task-height', n.height + 'px');
        const label = document.getElementById('task-size-label');
        if (label) label.textContent = t('{width} × {height}', { width: Math.round(n.width), height: Math.round(n.height) });
      }
      break;
    case 'dictation':
      onDictation(n);
      break;
  }
}

// ---- server ------------------------------------------------------------------

async function api(path, { method = 'GET', body } = {}) {
  // The server's sentences come in the page's language.
  const headers = { 'X-Fenwa-Token': token, 'X-Fenwa-Language': lang };
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  let response;
  try {
    response = await fetch(path, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  } catch {
    // status 0: no answer at all, the server is not there.
    throw Object.assign(new Error(t('No se puede hablar con el servicio local de Pebblo.')), { status: 0 });
  }
  let data = {};
  try { data = await response.json(); } catch { /* not JSON */ }
  if (!response.ok) {
    const message = typeof data.error === 'string' ? data.error : t('El servicio local respondió {status}.', { status: String(response.status) });
    throw Object.assign(new Error(message), { status: response.status });
  }
  return data;
}

// ---- rendering helpers -----------------------------------------------------

function h(tag, attrs = {}, ...children) {
  const el = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (v === undefined || v === null || v === false) continue;
    if (k.startsWith('on')) el.addEventListener(k.slice(2), v);
    else if (k === 'class') el.className = v;
    // Through the CSSOM: the page's policy refuses style attributes.
    else if (k === 'style') el.style.cssText = v;
    else el.setAttribute(k, v === true ? '' : String(v));
  }
  for (const c of children.flat()) {
    if (c === null || c === undefined || c === false) continue;
    el.append(c instanceof Node ? c : document.createTextNode(String(c)));
  }
  return el;
}

const app = document.getElementById('app');

function showBanner(text) {
  const b = document.getElementById('banner');
  b.textContent = text;
  b.hidden = !text;
}

// Each page reloads what it shows when it comes up.
const loaders = {
  chat: () => loadChatInfo(),
  tasks: () => loadTasks(),
  accounts: () => loadConnectors(),
  panorama: () => { loadTasks(); loadConnectors(); loadUsage(); },
};

function show(view) {
  if (!VIEWS.includes(view)) return;
  const changed = view !== state.view;
  state.view = view;
  render();
  if (changed) loaders[view]?.();
}

function render() {
  document.body.classList.toggle('sidebar', state.sidebar);
  // In the island itself the mascot stands in the page's bottom-left corner.
  document.body.classList.toggle('in-island', embedded && !state.sidebar);
  document.body.dataset.view = state.view;
  const nav = document.getElementById('nav');
  nav.hidden = embedded || docked;
  renderDockBar();
  for (const b of nav.querySelectorAll('button')) {
    b.textContent = t(VIEW_NAMES[b.dataset.view]);
    if (b.dataset.view === state.view) b.setAttribute('aria-current', 'page');
    else b.removeAttribute('aria-current');
  }
  // A redraw keeps the caret where the user was typing.
  const active = document.activeElement;
  const focused = active && active.id && app.contains(active) ? { id: active.id, start: active.selectionStart, end: active.selectionEnd } : null;
  app.replaceChildren();
  const page = { chat: chatPage, tasks: tasksPage, accounts: accountsPage, centro: centroPage, panorama: panoramaPage, home: homePage }[state.view];
  app.append(page());
  const again = focused && document.getElementById(focused.id);
  if (again && !again.disabled) {
    again.focus({ preventScroll: true });
    if (typeof focused.start === 'number' && typeof again.setSelectionRange === 'function') {
      try { again.setSelectionRange(focused.start, focused.end); } catch { /* not a text field */ }
    }
  }
}

document.getElementById('nav').addEventListener('click', (e) => {
  const b = e.target.closest('button[data-view]');
  if (b) show(b.dataset.view);
});

// ---- chat --------------------------------------------------------------------

function chatPage() {
  const c = state.chat;
  const list = h('div', { class: 'messages', id: 'messages', role: 'log', 'aria-live': 'polite' });
  for (const m of c.messages) list.append(messageNode(m));
  const input = h('textarea', {
    id: 'chat-input', placeholder: t('Escribe a tu asistente…'), 'aria-label': t('Mensaje'),
    onfocus: () => tell('focusInput'),
    onkeydown: (e) => {
      if (e.key === 'Enter' && !e.shiftKey && !e.isComposing) {
        e.preventDefault();
        sendChat();
      }
    },
  });
  input.value = c.draft || '';
  input.addEventListener('input', () => { c.draft = input.value; });
  const sending = !!c.streaming;
  const head = h('div', { class: 'chat-head' },
    h('strong', {}, t('Chat')),
    h('span', { class: 'muted', id: 'chat-model' }, c.info ? `${c.info.label} · ${c.info.model}` : ''),
  );
  const buttons = h('div', { class: 'buttons' },
    sending
      ? h('button', { type: 'button', id: 'chat-stop', onclick: stopChat }, t('Detener'))
      : h('button', { type: 'button', class: 'primary', id: 'chat-send', onclick: sendChat, disabled: !!state.serverDown }, t('Enviar')),
    hasBridge ? h('button', { type: 'button', id: 'chat-dictate', onclick: toggleDictation, oncontextmenu: openDictationMenu }, c.dictating ? t('Parar dictado') : t('Dictar')) : null,
    hasBridge ? h('button', {
      type: 'button', id: 'chat-capture', onclick: attachCapture, disabled: sending || c.capturing,
      title: t('Adjuntar una captura de la pantalla'), 'aria-label': t('Adjuntar una captura de la pantalla'),
    }, t('Captura')) : null,
    h('button', { type: 'button', id: 'chat-new', onclick: newChat, disabled: sending }, t('Nueva')),
  );
  const attached = c.attachments.length === 0 ? null : h('div', { class: 'attachments', id: 'chat-attachments' },
    c.attachments.map((a, i) => h('span', { class: 'attachment' },
      h('img', { src: a.dataUrl, alt: '' }),
      a.name,
      h('button', { type: 'button', class: 'remove', 'aria-label': t('Quitar {name}', { name: a.name }), onclick: () => { c.attachments.splice(i, 1); render(); } }, '×'))));
  const problem = c.info && c.info.problem ? c.info.problem : '';
  // In the island's own page its mascot stands in the bottom-left corner.
  return h('section', { class: embedded && !state.sidebar ? 'chat in-island' : 'chat' },
    head,
    list,
    h('div', { class: 'muted', id: 'chat-status', role: 'status' }, c.status || problem),
    c.needsMicrophone ? h('button', { type: 'button', id: 'chat-privacy', onclick: () => tell('permissions', { kind: 'microphone' }) }, t('Abrir ajustes de privacidad')) : null,
    attached,
    h('div', { class: 'composer' }, input, buttons),
  );
}

function messageNode(m) {
  // What someone wrote runs in its own direction whatever the page's.
  const node = h('div', { class: `msg ${m.role}${m.failed ? ' failed' : ''}`, dir: 'auto' }, m.content);
  m.node = node;
  if (m.images?.length) {
    // Beside the text node, which the stream rewrites only for replies.
    return h('div', { class: `msg-with-images ${m.role}` },
      h('div', { class: 'msg-images' }, m.images.map((src) => h('img', { src, alt: t('Captura adjunta') }))), node);
  }
  return node;
}

// At most this many pictures go with one message.
const MAX_ATTACHMENTS = 4;
const PICTURE_URL = /^data:image\/jpeg;base64,[A-Za-z0-9+/]+=*$/;

async function attachCapture() {
  const c = state.chat;
  if (c.capturing) return;
  c.capturing = true;
  render();
  try {
    const { images } = await callNative('capture', { scope: 'screen' });
    const taken = (Array.isArray(images) ? images : [])
      .filter((i) => i && typeof i.dataUrl === 'string' && PICTURE_URL.test(i.dataUrl))
      .map((i) => ({ name: typeof i.name === 'string' && i.name ? i.name : t('Captura'), dataUrl: i.dataUrl }));
    if (taken.length === 0) throw new Error(t('No se pudo generar la captura.'));
    c.attachments = c.attachments.concat(taken).slice(-MAX_ATTACHMENTS);
    c.status = '';
  } catch (e) {
    c.status = e.message;
  } finally {
    c.capturing = false;
    render();
  }
}

function setChatStatus(text) {
  state.chat.status = text;
  const el = document.getElementById('chat-status');
  if (el) el.textContent = text;
}

async function loadChatInfo() {
  try {
    state.chat.info = await api('/api/chat/settings');
    const el = document.getElementById('chat-model');
    if (el) el.textContent = `${state.chat.info.label} · ${state.chat.info.model}`;
    if (state.chat.info.problem && !state.chat.status) setChatStatus(state.chat.info.problem);
  } catch (e) {
    setChatStatus(e.message);
  }
}

async function sendChat() {
  const c = state.chat;
  const input = document.getElementById('chat-input');
  const content = (input ? input.value : c.draft || '').trim();
  if (!content || c.streaming || state.serverDown) return;
  if (c.dictating) stopDictation();
  // The island switches providers without a page change: the header names
  // the one this message goes to.
  loadChatInfo();
  c.draft = '';
  c.status = '';
  const images = c.attachments.map((a) => a.dataUrl);
  c.attachments = [];
  c.messages.push(images.length ? { role: 'user', content, images } : { role: 'user', content });
  const reply = { role: 'assistant', content: '' };
  const history = c.messages.filter((m) => !m.failed && m.content !== '')
    .map(({ role, content, images }) => (images ? { role, content, images } : { role, content }));
  c.messages.push(reply);
  const controller = new AbortController();
  c.streaming = controller;
  render();
  document.getElementById('chat-input')?.focus();
  tell('workspaceActivity', { state: 'thinking' });
  let outcome = 'finished';
  try {
    const response = await fetch('/api/chat', {
      method: 'POST',
      headers: { 'X-Fenwa-Token': token, 'X-Fenwa-Language': lang, 'Content-Type': 'application/json' },
      body: JSON.stringify({ messages: history }),
      signal: controller.signal,
    });
    if (!response.ok) {
      let data = {};
      try { data = await response.json(); } catch { /* not JSON */ }
      throw new Error(typeof data.error === 'string' ? data.error : t('El servicio local respondió {status}.', { status: String(response.status) }));
    }
    const reader = response.body.getReader();
    const decoder = new TextDecoder();
    let buffer = '';
    let finished = false;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      buffer += decoder.decode(value, { stream: true });
      let at;
      while ((at = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, at);
        buffer = buffer.slice(at + 1);
        if (!line.trim()) continue;
        let item;
        try { item = JSON.parse(line); } catch { continue; }
        if (typeof item.delta === 'string') {
          reply.content += item.delta;
          if (reply.node) {
            reply.node.textContent = reply.content;
            const list = document.getElementById('messages');
            if (list) list.scrollTop = list.scrollHeight;
          }
        } else if (typeof item.error === 'string') {
          throw new Error(item.error);
        } else if (item.done === true) {
          finished = true;
        } else if (typeof item.label === 'string' && typeof item.model === 'string') {
          // The stream opens with the provider and model that answer.
          c.info = { ...(c.info || {}), provider: item.provider, label: item.label, model: item.model, problem: '' };
          const el = document.getElementById('chat-model');
          if (el) el.textContent = `${item.label} · ${item.model}`;
        }
      }
    }
    if (!finished) throw new Error(t('La respuesta se cortó antes de terminar.'));
  } catch (e) {
    if (controller.signal.aborted) {
      outcome = 'idle';
      c.status = t('Detenido.');
    } else {
      outcome = 'error';
      c.status = e.message;
      reply.failed = true;
      if (!reply.content) reply.content = e.message;
    }
  } finally {
    c.streaming = null;
    const report = { state: outcome };
    if (outcome === 'error') report.message = islandText(c.status);
    tell('workspaceActivity', report);
    render();
  }
}

// The island shows the reason on its note page: one line of plain text, bounded.
const ISLAND_TEXT_MAX = 500;
function islandText(text) {
  const flat = String(text ?? '').replace(/[\u0000-\u001f\u007f]+/g, ' ').replace(/\s+/g, ' ').trim();
  const chars = Array.from(flat); // whole characters, never half of a pair
  return chars.length > ISLAND_TEXT_MAX ? chars.slice(0, ISLAND_TEXT_MAX - 1).join('') + '…' : flat;
}

function stopChat() {
  state.chat.streaming?.abort();
}

function newChat() {
  state.chat.messages = [];
  state.chat.attachments = [];
  state.chat.status = '';
  render();
}

async function takeContext() {
  try {
    const { text } = await callNative('workspaceContext');
    if (typeof text === 'string' && text) {
      const c = state.chat;
      c.draft = (c.draft ? c.draft + '\n\n' : '') + text;
      const input = document.getElementById('chat-input');
      if (input) {
        input.value = c.draft;
        input.focus();
      }
    }
  } catch { /* nothing staged */ }
}

async function toggleDictation() {
  const c = state.chat;
  if (c.dictating) return stopDictation();
  const input = document.getElementById('chat-input');
  c.draftBeforeDictation = input ? input.value : c.draft || '';
  c.dictating = true;
  c.needsMicrophone = false;
  render();
  try {
    await callNative('dictate', { start: true });
    setChatStatus(t('Escuchando…'));
  } catch (e) {
    c.dictating = false;
    // Pebblo says so when the desktop's privacy switch keeps the microphone off.
    c.needsMicrophone = /privacidad/i.test(e.message);
    render();
    setChatStatus(e.message);
  }
}

// The microphone button's language menu, built anew each time it opens.
function closeDictationMenu() {
  const menu = document.getElementById('dictation-menu');
  if (menu) menu.remove();
}

async function openDictationMenu(event) {
  event.preventDefault();
  closeDictationMenu();
  const x = event.clientX;
  const y = event.clientY;
  let data;
  try {
    data = await callNative('dictate', { menu: true });
  } catch (e) {
    setChatStatus(e.message);
    return;
  }
  const item = (entry) => h('button', {
    type: 'button', role: 'menuitemradio', class: 'dictation-entry',
    'data-value': entry.value, 'aria-checked': entry.checked ? 'true' : 'false',
    onclick: async () => {
      closeDictationMenu();
      try { await callNative('dictate', { language: entry.value }); } catch (e) { setChatStatus(e.message); }
    },
  }, (entry.checked ? '✓ ' : '') + entry.label);
  const menu = h('div', { id: 'dictation-menu', role: 'menu', class: 'dictation-menu' },
    h('div', { class: 'muted dictation-title' }, data.title || ''),
    (data.quick || []).map(item),
    h('div', { class: 'muted dictation-title' }, data.otherTitle || ''),
    (data.others || []).map(item),
    (data.unavailable || []).map((text) => h('div', { class: 'muted dictation-missing' }, text)),
  );
  document.body.append(menu);
  // Kept inside the window, so no entry is cut.
  const size = menu.getBoundingClientRect();
  const left = Math.max(0, Math.min(x, window.innerWidth - Math.ceil(size.width)));
  const top = Math.max(0, Math.min(y, window.innerHeight - Math.ceil(size.height)));
  menu.style.left = left + 'px';
  menu.style.top = top + 'px';
  const away = (e) => {
    if (e.type === 'keydown' ? e.key === 'Escape' : !menu.contains(e.target)) {
      closeDictationMenu();
      document.removeEventListener('mousedown', away, true);
      document.removeEventListener('keydown', away, true);
    }
  };
  document.addEventListener('mousedown', away, true);
  document.addEventListener('keydown', away, true);
}

function stopDictation() {
  state.chat.dictating = false;
  tell('dictate', { start: false });
  render();
}

function onDictation(n) {
  const c = state.chat;
  if (typeof n.text === 'string' && c.draftBeforeDictation !== null) {
    const base = c.draftBeforeDictation;
    c.draft = base && n.text ? base + ' ' + n.text : base + n.text;
    const input = document.getElementById('chat-input');
    if (input) input.value = c.draft;
  }
  if (typeof n.error === 'string' && n.error) setChatStatus(n.error);
  if (n.final === true) {
    c.dictating = false;
    c.draftBeforeDictation = null;
    const keep = c.status;
    render();
    setChatStatus(typeof n.error === 'string' && n.error ? n.error : keep === t('Escuchando…') ? '' : keep);
  }
}

// ---- tasks -------------------------------------------------------------------

// What the form holds survives a redraw and a failed add. `trouble` is a
// problem of the list itself (the server or its file), which the page keeps
// retrying and clears once the list reads again; an error about the typed
// task stays until the next attempt.
const emptyDraft = () => ({ title: '', dueDate: '', dueTime: '', priority: 'medium' });
const tasksState = { list: null, error: '', trouble: false, unreachable: false, draft: emptyDraft(), adding: false };
const TASK_RETRY_MS = 3000;
let taskRetryTimer = null;

function tasksReachable() {
  return !tasksState.unreachable && !state.serverDown;
}

function tasksPage() {
  const d = tasksState.draft;
  const field = (el, key) => {
    el.value = d[key];
    const keep = () => { d[key] = el.value; };
    el.addEventListener('input', keep);
    el.addEventListener('change', keep);
    return el;
  };
  const form = h('form', { class: 'add-task', id: 'task-form', onsubmit: addTask },
    field(h('input', { name: 'title', id: 'task-title', placeholder: t('Nueva tarea'), 'aria-label': t('Nueva tarea'), maxlength: 500, onfocus: () => tell('focusInput') }), 'title'),
    field(h('input', { name: 'dueDate', type: 'date', 'aria-label': t('Fecha') }), 'dueDate'),
    field(h('input', { name: 'dueTime', type: 'time', 'aria-label': t('Hora') }), 'dueTime'),
    field(h('select', { name: 'priority', 'aria-label': t('Prioridad') },
      h('option', { value: 'medium' }, t('Normal')), h('option', { value: 'high' }, t('Alta')), h('option', { value: 'low' }, t('Baja'))), 'priority'),
    h('button', { type: 'submit', class: 'primary', id: 'task-add', disabled: !tasksReachable() || tasksState.adding }, t('Añadir')),
  );
  const list = h('div', { id: 'task-list' });
  if (tasksState.list === null) list.append(h('p', { class: 'muted' }, tasksState.error ? '' : t('Cargando…')));
  else if (tasksState.list.length === 0) list.append(h('p', { class: 'muted' }, tasksState.trouble ? '' : t('No hay tareas.')));
  else for (const t of sortTasks(tasksState.list)) list.append(taskRow(t));
  const size = hasBridge ? h('div', { class: 'row muted' },
    h('span', {}, t('Tamaño del panel:')), h('span', { id: 'task-size-label' }, ''),
    h('button', { type: 'button', onclick: () => resizeTasks(40) }, t('Más grande')),
    h('button', { type: 'button', onclick: () => resizeTasks(-40) }, t('Más pequeño'))) : null;
  const problem = h('div', { class: 'task-problem', id: 'task-problem', hidden: !tasksState.error },
    h('p', { class: 'error', id: 'task-error', role: 'alert' }, tasksState.error),
    tasksState.trouble ? h('button', { type: 'button', id: 'task-retry', onclick: () => loadTasks() }, t('Reintentar')) : null);
  return h('section', {},
    h('h1', {}, t('Tareas')),
    form,
    problem,
    list,
    size,
  );
}

function sortTasks(list) {
  const rank = { high: 0, medium: 1, low: 2 };
  const open = (t) => (t.status === 'done' || t.status === 'cancelled' ? 1 : 0);
  return [...list].sort((a, b) =>
    open(a) - open(b)
    || `${a.dueDate || '9999'}T${a.dueTime || '99:99'}`.localeCompare(`${b.dueDate || '9999'}T${b.dueTime || '99:99'}`)
    || (rank[a.priority] ?? 1) - (rank[b.priority] ?? 1));
}

function taskRow(task) {
  const done = task.status === 'done';
  const when = [shownDate(task.dueDate), shownTime(task.dueTime)].filter(Boolean).join(' ');
  return h('div', { class: `card task${done ? ' done' : ''}`, 'data-id': task.id },
    h('input', { type: 'checkbox', checked: done, 'aria-label': t('Hecha'), onchange: (e) => changeTask(task.id, { status: e.target.checked ? 'done' : 'pending' }) }),
    h('span', { class: `title prio-${task.priority || 'medium'}`, dir: 'auto' }, task.title),
    when ? h('span', { class: 'muted' }, when) : null,
    h('button', { type: 'button', 'aria-label': t('Borrar'), onclick: () => deleteTask(task.id) }, t('Borrar')),
  );
}

function renderTasks() {
  if (state.view === 'tasks' || state.view === 'panorama') render();
}

// A failure of the server or of its file (not of what was typed).
function isTrouble(err) {
  return !(err.status >= 400 && err.status < 500);
}

function taskFailure(err) {
  tasksState.error = err.message;
  if (err.status === 0) tasksState.unreachable = true;
  if (isTrouble(err)) {
    tasksState.trouble = true;
    scheduleTaskRetry();
  }
}

function scheduleTaskRetry() {
  if (taskRetryTimer !== null) return;
  taskRetryTimer = setTimeout(() => {
    taskRetryTimer = null;
    if (tasksState.trouble) loadTasks();
  }, TASK_RETRY_MS);
}

async function loadTasks() {
  try {
    tasksState.list = (await api('/api/tasks')).tasks;
    // The server answers and its file reads: whatever stood in the way is gone.
    if (tasksState.trouble) tasksState.error = '';
    tasksState.trouble = false;
    tasksState.unreachable = false;
    if (state.serverDown) {
      if (document.getElementById('banner').textContent === state.serverDown) showBanner('');
      state.serverDown = '';
      // Every page's buttons that waited for the server come back.
      render();
      return;
    }
  } catch (e) {
    taskFailure(e);
  }
  renderTasks();
}

async function addTask(e) {
  e.preventDefault();
  if (tasksState.adding || !tasksReachable()) return;
  const d = tasksState.draft;
  const body = { title: d.title, priority: d.priority || 'medium' };
  if (d.dueDate) body.dueDate = d.dueDate;
  if (d.dueTime) body.dueTime = d.dueTime;
  tasksState.adding = true;
  try {
    await api('/api/tasks', { method: 'POST', body });
    tasksState.draft = emptyDraft();
    tasksState.error = '';
    tasksState.adding = false;
    await loadTasks();
    document.getElementById('task-title')?.focus();
  } catch (err) {
    tasksState.adding = false;
    taskFailure(err);
    render();
  }
}

async function changeTask(id, fields) {
  let failed = null;
  try {
    await api('/api/tasks/' + encodeURIComponent(id), { method: 'PUT', body: fields });
  } catch (err) {
    failed = err;
  }
  await loadTasks();
  if (failed) {
    taskFailure(failed);
    renderTasks();
  }
}

async function deleteTask(id) {
  let failed = null;
  try {
    await api('/api/tasks/' + encodeURIComponent(id), { method: 'DELETE' });
  } catch (err) {
    failed = err;
  }
  await loadTasks();
  if (failed) {
    taskFailure(failed);
    renderTasks();
  }
}

// Back to the page: what the file holds now.
function reloadTasksIfShown() {
  if (document.visibilityState === 'visible' && (state.view === 'tasks' || state.view === 'panorama')) loadTasks();
}
window.addEventListener('focus', reloadTasksIfShown);
document.addEventListener('visibilitychange', reloadTasksIfShown);

async function takeQuickTask() {
  try {
    const { pending: waiting } = await callNative('quickTask');
    if (waiting === true) document.getElementById('task-title')?.focus();
  } catch { /* no hand-off */ }
}

async function resizeTasks(step) {
  try {
    const status = await callNative('status');
    const size = status.taskSize || { width: 400, height: 320 };
    await callNative('taskSize', { width: size.width + step, height: size.height + step });
  } catch (e) {
    tasksState.error = e.message;
    render();
  }
}

// ---- accounts ----------------------------------------------------------------

const accountsState = { status: null, message: '' };

function accountsPage() {
  const s = accountsState.status;
  const line = (name, id, detail, action) => h('div', { class: 'card row', id },
    h('strong', {}, name), h('span', { class: 'muted' }, detail), action);
  const gh = s && s.github ? s.github : null;
  const ghText = gh ? gh.message || (gh.authenticated ? t('Conectado.') : t('Sin conectar.')) : '…';
  const google = s && s.google;
  const googleText = !google ? '…' : google.configured ? t('{n} cuentas', { n: (google.accounts || []).length }) : t('Sin configurar en este equipo.');
  const notion = s && s.notion;
  const notionText = !notion ? '…' : notion.connected ? t('Conectado.') : t('Sin conectar.');
  const connect = (provider) => h('button', { type: 'button', onclick: () => connectorLogin(provider), disabled: !hasBridge }, t('Conectar'));
  return h('section', {},
    h('h1', {}, t('Cuentas')),
    h('h2', {}, t('Asistentes')),
    h('div', { class: 'card row' }, h('strong', {}, 'Claude Code'), h('span', { class: 'muted' }, t('Inicia sesión en una terminal.')),
      h('button', { type: 'button', id: 'login-claude', onclick: () => providerLogin('claude'), disabled: !hasBridge }, t('Conectar {name}', { name: 'Claude' })),
      h('button', { type: 'button', onclick: () => openProvider('claude'), disabled: !hasBridge }, t('Abrir {name}', { name: 'Claude' }))),
    h('div', { class: 'card row' }, h('strong', {}, 'Codex'), h('span', { class: 'muted' }, t('Inicia sesión en una terminal.')),
      h('button', { type: 'button', id: 'login-codex', onclick: () => providerLogin('codex'), disabled: !hasBridge }, t('Conectar {name}', { name: 'Codex' })),
      h('button', { type: 'button', onclick: () => openProvider('codex'), disabled: !hasBridge }, t('Abrir {name}', { name: 'Codex' }))),
    h('h2', {}, t('Conectores')),
    line('GitHub', 'connector-github', ghText, connect('github')),
    line('Google', 'connector-google', googleText, connect('google')),
    line('Notion', 'connector-notion', notionText, connect('notion')),
    h('p', { class: 'muted', id: 'accounts-message', role: 'status' }, accountsState.message || (hasBridge ? '' : t('Abre esta página desde Pebblo para conectar cuentas.'))),
  );
}

async function loadConnectors() {
  try {
    accountsState.status = hasBridge ? await callNative('connectorStatus') : await api('/api/connectors/status');
  } catch (e) {
    accountsState.message = e.message;
  }
  if (state.view === 'accounts' || state.view === 'panorama') render();
}

async function accountsAction(promise, done) {
  try {
    const r = await promise;
    accountsState.message = done(r);
  } catch (e) {
    accountsState.message = e.message;
  }
  render();
}

function providerLogin(provider) {
  accountsAction(callNative('login', { provider }), () => t('Sigue los pasos en la terminal que se ha abierto.'));
}

function openProvider(provider) {
  accountsAction(callNative('openProvider', { provider }), () => '');
}

function connectorLogin(provider) {
  accountsAction(callNative('connectorLogin', { provider }), (r) => {
    setTimeout(loadConnectors, 1500);
    if (provider === 'github') return r.message || '';
    return t('Sigue los pasos en el navegador.');
  });
}

// ---- centro: start a coding session -------------------------------------------

const centroState = { project: null, message: '' };

function centroPage() {
  const p = centroState.project;
  const prompt = h('textarea', { id: 'centro-prompt', placeholder: t('Qué quieres hacer (opcional)'), maxlength: 14000, rows: 4, onfocus: () => tell('focusInput') });
  // The address keeps its own left-to-right order inside any language's sentence.
  const link = h('input', { id: 'centro-link', placeholder: t('Enlace de una conversación de Claude o {example}', { example: '\u2066codex://threads/…\u2069' }), onfocus: () => tell('focusInput') });
  const session = (action) => () => {
    if (!p) return;
    centroAction(callNative(action, { path: p.path, prompt: prompt.value }));
  };
  return h('section', {},
    h('div', { class: 'row' }, h('h1', {}, t('Centro')), embedded ? h('button', { type: 'button', onclick: () => tell('closeWorkspace') }, t('Cerrar')) : null),
    h('h2', {}, t('Nueva sesión')),
    h('div', { class: 'card' },
      h('div', { class: 'row' },
        h('button', { type: 'button', id: 'choose-project', onclick: chooseProject, disabled: !hasBridge }, t('Elegir proyecto…')),
        h('span', { class: 'muted', id: 'project-name' }, p ? `${p.name} — ${p.path}` : t('Ningún proyecto elegido.'))),
      h('p', {}, prompt),
      h('div', { class: 'row' },
        h('button', { type: 'button', onclick: session('openClaudeSession'), disabled: !p }, t('Abrir en {name}', { name: 'Claude Code' })),
        h('button', { type: 'button', onclick: session('openCodexSession'), disabled: !p }, t('Abrir en {name}', { name: 'Codex' })),
        h('button', { type: 'button', onclick: () => centroAction(callNative('openClaudeChat', { url: '', prompt: prompt.value })), disabled: !hasBridge }, t('Chat nuevo de Claude')))),
    h('h2', {}, t('Seguir una conversación')),
    h('div', { class: 'card row' }, link,
      h('button', { type: 'button', onclick: () => centroAction(callNative('openConversation', { url: link.value })), disabled: !hasBridge }, t('Abrir'))),
    h('p', { class: 'muted', id: 'centro-message', role: 'status' }, centroState.message),
  );
}

async function chooseProject() {
  try {
    const r = await callNative('chooseProject');
    if (r.cancelled !== true && typeof r.path === 'string') centroState.project = { path: r.path, name: r.name || r.path };
    centroState.message = '';
  } catch (e) {
    centroState.message = e.message;
  }
  render();
}

async function centroAction(promise) {
  try {
    await promise;
    centroState.message = t('Abierto.');
  } catch (e) {
    centroState.message = e.message;
  }
  const el = document.getElementById('centro-message');
  if (el) el.textContent = centroState.message;
}

// ---- panorama: the day at a glance ------------------------------------------

const panoramaState = { usage: null, usageError: '' };

const percent = madeOnUse(() => new Intl.NumberFormat(lang, { style: 'percent' }));
const renewal = madeOnUse(() => new Intl.DateTimeFormat(lang, { weekday: 'short', hour: '2-digit', minute: '2-digit' }));

function usageCard() {
  const u = panoramaState.usage;
  if (!u) return h('p', { class: 'muted' }, panoramaState.usageError || (hasBridge ? t('Cargando…') : t('Solo dentro de Pebblo.')));
  if (!u.available) return h('p', { class: 'muted' }, t('Sin datos del plan de Claude todavía.'));
  const windowRow = (label, w) => w ? h('div', {},
    h('div', { class: 'row' }, h('span', {}, label), h('span', { class: 'muted' }, percent().format(Math.round(Number(w.usedPct) || 0) / 100)
      + (w.resetsAt ? ' · ' + t('se renueva {when}', { when: renewal().format(new Date(w.resetsAt * 1000)) }) : ''))),
    h('div', { class: 'meter' }, h('div', { style: `width:${Math.max(0, Math.min(100, Number(w.usedPct) || 0))}%` }))) : null;
  return h('div', {}, windowRow(t('{n} horas', { n: 5 }), u.fiveHour), windowRow(t('{n} días', { n: 7 }), u.sevenDay));
}

function panoramaPage() {
  const today = new Date().toISOString().slice(0, 10);
  const open = (tasksState.list || []).filter((t) => t.status !== 'done' && t.status !== 'cancelled');
  const due = open.filter((t) => t.dueDate && t.dueDate <= today);
  const s = accountsState.status;
  return h('section', {},
    h('div', { class: 'row' }, h('h1', {}, t('Panorama')),
      hasBridge ? h('button', { type: 'button', onclick: () => tell('openBig', { page: 'centro' }) }, t('Centro')) : null,
      embedded ? h('button', { type: 'button', onclick: () => tell('closeWorkspace') }, t('Cerrar')) : null),
    h('div', { class: 'grid' },
      h('div', { class: 'card', id: 'panorama-tasks' }, h('h2', {}, t('Tareas')),
        h('p', {}, t('{open}, {due}.', { open: t('{n} pendientes', { n: open.length }), due: t('{n} para hoy o atrasadas', { n: due.length }) })),
        ...sortTasks(due).slice(0, 5).map((task) => h('div', { dir: 'auto' }, `• ${task.title}${task.dueTime ? ' · ' + shownTime(task.dueTime) : ''}`))),
      h('div', { class: 'card', id: 'panorama-usage' }, h('h2', {}, t('Plan de Claude')), usageCard()),
      h('div', { class: 'card', id: 'panorama-connectors' }, h('h2', {}, t('Conectores')),
        h('p', {}, s ? (s.github?.authenticated ? t('GitHub: conectado') : t('GitHub: sin conectar')) : '…'))),
  );
}

async function loadUsage() {
  if (!hasBridge) return;
  try {
    panoramaState.usage = await callNative('planUsage');
  } catch (e) {
    panoramaState.usageError = e.message;
  }
  if (state.view === 'panorama') render();
}

// ---- home (outside the island) -------------------------------------------------

function homePage() {
  if (docked) return dockStrip();
  return h('section', {},
    h('h1', {}, 'Pebblo'),
    h('p', { class: 'muted' }, t('Tu espacio de trabajo: chat con tu asistente, tareas, cuentas y sesiones.')),
    h('div', { class: 'grid' },
      ...['chat', 'tasks', 'accounts', 'centro', 'panorama'].map((v) =>
        h('button', { type: 'button', onclick: () => show(v) }, t(VIEW_NAMES[v])))),
    hasBridge ? h('div', { class: 'row', style: 'margin-top:16px' },
      h('button', { type: 'button', onclick: () => tell('restart') }, t('Reiniciar Pebblo')),
      h('button', { type: 'button', onclick: () => tell('quit') }, t('Salir de Pebblo'))) : null,
  );
}

// ---- the standalone dock --------------------------------------------------------
// On "home" the panel is a strip at a screen edge (120 × 480, or 480 × 120 on
// the top and bottom edges); any other page widens it. Pebblo moves and sizes
// the panel: the page asks with "resize", "drag" and "dock".

// N_ marks a text looked up later, where it is shown.
const N_ = (key) => key;
const VIEW_NAMES = { chat: N_('Chat'), tasks: N_('Tareas'), accounts: N_('Cuentas'), centro: N_('Centro'), panorama: N_('Panorama') };
const EDGES = [
  ['left', N_('Colocar a la izquierda'), 'M15 5 8 12l7 7'],
  ['right', N_('Colocar a la derecha'), 'M9 5l7 7-7 7'],
  ['top', N_('Colocar arriba'), 'M5 15l7-7 7 7'],
  ['bottom', N_('Colocar abajo'), 'M5 9l7 7 7-7'],
];
const ICONS = {
  chat: 'M4 5h16v11H9l-5 4z',
  tasks: 'M5 12l4 4 10-10',
  accounts: 'M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zM4 21c0-4 4-6 8-6s8 2 8 6',
  centro: 'M8 5v14l11-7z',
  panorama: 'M4 4h7v7H4zM13 4h7v7h-7zM4 13h7v7H4zM13 13h7v7h-7z',
  handle: 'M9 6h.01M15 6h.01M9 12h.01M15 12h.01M9 18h.01M15 18h.01',
  expand: 'M14 4h6v6M10 20H4v-6M20 4l-7 7M4 20l7-7',
  collapse: 'M20 10h-6V4M4 14h6v6M14 10l7-7M10 14l-7 7',
  restart: 'M20 12a8 8 0 1 1-2.3-5.7M20 4v5h-5',
  quit: 'M12 3v9M6.3 7a8 8 0 1 0 11.4 0',
};
const dockState = { lastView: 'tasks' };

function icon(name) {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('viewBox', '0 0 24 24');
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('class', 'icon');
  const path = document.createElementNS(ns, 'path');
  path.setAttribute('d', ICONS[name] || name);
  svg.append(path);
  return svg;
}

// The panel follows the pointer from the press until the button is let go.
function dockHandle(withLabel) {
  return h('button', {
    type: 'button', id: 'dock-handle', class: 'dock-handle', 'aria-label': t('Mover el panel'), title: t('Arrastra para mover el panel'),
    onmousedown: (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      tell('drag');
    },
  }, icon('handle'), withLabel ? h('span', {}, t('Mover')) : null);
}

// A page of the dock: the panel widens for it, or goes back to the strip on "home".
function dockTo(view) {
  if (view !== 'home') dockState.lastView = view;
  tell('resize', { expanded: view !== 'home', view });
  show(view);
}

function placeDock(edge) {
  callNative('dock', { edge }).catch((e) => showBanner(e.message));
}

function markDockEdge() {
  for (const b of document.querySelectorAll('[data-edge-choice]'))
    b.setAttribute('aria-pressed', String(b.dataset.edgeChoice === document.body.dataset.edge));
}

function dockStrip() {
  const current = document.body.dataset.edge;
  return h('section', { class: 'dock-strip', id: 'dock-strip' },
    dockHandle(true),
    h('div', { class: 'dock-views' },
      ...Object.entries(VIEW_NAMES).map(([v, key]) =>
        h('button', { type: 'button', class: 'dock-view', 'data-view': v, title: t(key), onclick: () => dockTo(v) }, icon(v), h('span', {}, t(key))))),
    h('div', { class: 'dock-controls' },
      h('button', { type: 'button', id: 'dock-expand', class: 'dock-expand', title: t('Ampliar el panel'), onclick: () => dockTo(dockState.lastView) },
        icon('expand'), h('span', {}, t('Ampliar'))),
      h('div', { class: 'dock-edges', role: 'group', 'aria-label': t('Borde de la pantalla') },
        ...EDGES.map(([edge, label, d]) => h('button', {
          type: 'button', 'data-edge-choice': edge, 'aria-label': t(label), title: t(label),
          'aria-pressed': String(edge === current), onclick: () => placeDock(edge),
        }, icon(d)))),
      h('div', { class: 'dock-app' },
        h('button', { type: 'button', 'aria-label': t('Reiniciar Pebblo'), title: t('Reiniciar Pebblo'), onclick: () => tell('restart') }, icon('restart')),
        h('button', { type: 'button', 'aria-label': t('Salir de Pebblo'), title: t('Salir de Pebblo'), onclick: () => tell('quit') }, icon('quit')))),
  );
}

// Over a widened page: the handle, the pages and the way back to the strip.
function renderDockBar() {
  let bar = document.getElementById('dock-bar');
  const wanted = docked && state.view !== 'home';
  document.body.classList.toggle('dock', docked);
  document.body.classList.toggle('dock-collapsed', docked && !wanted);
  if (!wanted) {
    bar?.remove();
    return;
  }
  if (!bar) {
    bar = h('header', { id: 'dock-bar', class: 'dock-bar' });
    app.before(bar);
  }
  bar.replaceChildren(
    dockHandle(false),
    h('nav', { class: 'dock-pages', 'aria-label': t('Páginas') },
      ...Object.entries(VIEW_NAMES).map(([v, key]) => h('button', {
        type: 'button', 'data-view': v, 'aria-label': t(key), title: t(key),
        'aria-current': v === state.view ? 'page' : null, onclick: () => dockTo(v),
      }, icon(v)))),
    h('button', { type: 'button', id: 'dock-collapse', class: 'dock-collapse', title: t('Volver a la tira'), onclick: () => dockTo('home') },
      icon('collapse'), h('span', {}, t('Contraer'))),
  );
}

// ---- go --------------------------------------------------------------------------

t = translator(lang, await tableLoading);
render();
loadChatInfo();
loadTasks();
loadConnectors();
loadUsage();
if (hasBridge && embedded) {
  callNative('workspaceRoute').then((r) => {
    if (typeof r.revision === 'number' && r.revision >= state.revision) {
      state.revision = r.revision;
      state.sidebar = r.sidebar === true;
      if (VIEWS.includes(r.view) && r.view !== state.view) show(r.view);
    }
  }).catch(() => {});
  if (state.view === 'tasks') takeQuickTask();
  if (state.view === 'chat') takeContext();
}
if (!token) showBanner(t('Falta el permiso del servicio local: abre esta página desde Pebblo.'));
