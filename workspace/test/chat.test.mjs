import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  startServer, fakeServer, writePebbloSettings, ndjson, sleep, haveKeyring, storeKey, clearKey, request,
} from './support.mjs';

const keyring = haveKeyring ? {} : { skip: 'needs the private keyring of run_node_tests.sh' };
const HELLO = { messages: [{ role: 'user', content: 'Hola' }] };

function sse(res, events, { gap = 20 } = {}) {
  res.writeHead(200, { 'Content-Type': 'text/event-stream' });
  return (async () => {
    for (const e of events) {
      res.write(e);
      await sleep(gap);
    }
    res.end();
  })();
}

const anthropicEvents = (pieces) => [
  'event: message_start\ndata: {"type":"message_start","message":{"id":"m1"}}\n\n',
  'event: content_block_start\ndata: {"type":"content_block_start","index":0,"content_block":{"type":"text","text":""}}\n\n',
  ...pieces.map((p) => `event: content_block_delta\ndata: ${JSON.stringify({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text: p } })}\n\n`),
  'event: ping\ndata: {"type":"ping"}\n\n',
  'event: message_stop\ndata: {"type":"message_stop"}\n\n',
];

const openAIEvents = (pieces) => [
  'data: {"choices":[{"delta":{"role":"assistant"}}]}\n\n',
  ...pieces.map((p) => `data: ${JSON.stringify({ choices: [{ delta: { content: p } }] })}\r\n\r\n`),
  'data: [DONE]\n\n',
];

// One server per test, pointed at one fake provider.
async function withServer(settings, fake, fn, extraEnv = {}) {
  const s = await startServer({
    env: {
      PEBBLO_ANTHROPIC_URL: fake.url, PEBBLO_OPENAI_URL: fake.url, PEBBLO_GOOGLE_URL: fake.url + '/v1beta/openai',
      PEBBLO_CHAT_IDLE_TIMEOUT_MS: '400', ...extraEnv,
    },
  });
  writePebbloSettings(path.join(s.home, '.config'), settings);
  try {
    await fn(s);
  } finally {
    await s.stop();
  }
}

describe('chat with each kind of provider', () => {
  before(() => {
    if (!haveKeyring) return;
    storeKey('anthropic-api-key', 'sk-ant-test-key-1234');
    storeKey('openai-api-key', 'sk-openai-test-5678');
    storeKey('google-api-key', 'g-test-key');
  });
  after(() => {
    if (!haveKeyring) return;
    for (const k of ['anthropic-api-key', 'openai-api-key', 'google-api-key']) clearKey(k);
  });

  const cases = [
    {
      name: 'Anthropic Messages, server-sent events',
      settings: { chatProvider: 'anthropic', claudeModel: 'claude-test-1' },
      keyed: true,
      respond: (res) => sse(res, anthropicEvents(['Ho', 'la ', '<b>mundo</b>'])),
      check: (r) => {
        assert.equal(r.url, '/v1/messages');
        assert.equal(r.headers['x-api-key'], 'sk-ant-test-key-1234');
        assert.equal(r.headers['anthropic-version'], '2023-06-01');
        assert.equal(r.json.model, 'claude-test-1');
        assert.equal(r.json.stream, true);
        assert.ok(r.json.max_tokens > 0);
      },
    },
    {
      name: 'OpenAI chat completions, server-sent events',
      settings: { chatProvider: 'openai', openAIChatModel: 'gpt-test' },
      keyed: true,
      respond: (res) => sse(res, openAIEvents(['Ho', 'la ', '<b>mundo</b>'])),
      check: (r) => {
        assert.equal(r.url, '/v1/chat/completions');
        assert.equal(r.headers.authorization, 'Bearer sk-openai-test-5678');
        assert.equal(r.json.model, 'gpt-test');
      },
    },
    {
      name: 'Google through its OpenAI-compatible endpoint',
      settings: { chatProvider: 'google' },
      keyed: true,
      respond: (res) => sse(res, openAIEvents(['Ho', 'la ', '<b>mundo</b>'])),
      check: (r) => {
        assert.equal(r.url, '/v1beta/openai/chat/completions');
        assert.equal(r.headers.authorization, 'Bearer g-test-key');
        assert.equal(r.json.model, 'gemini-2.0-flash');
      },
    },
    {
      name: 'LM Studio, OpenAI-compatible, its address as typed in settings',
      settings: (url) => ({ chatProvider: 'lmstudio', lmstudioServerURL: ` ${url}/v1/ `, lmstudioChatModel: 'qwen-local' }),
      respond: (res) => sse(res, openAIEvents(['Ho', 'la ', '<b>mundo</b>'])),
      check: (r) => {
        assert.equal(r.url, '/v1/chat/completions');
        assert.equal(r.headers.authorization, undefined);
        assert.equal(r.json.model, 'qwen-local');
      },
    },
    {
      name: 'Ollama, NDJSON',
      settings: (url) => ({ chatProvider: 'ollama', ollamaServerURL: url + '/api' }),
      respond: async (res) => {
        res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
        for (const p of ['Ho', 'la ', '<b>mundo</b>']) {
          res.write(JSON.stringify({ model: 'llama3.2', message: { role: 'assistant', content: p }, done: false }) + '\n');
          await sleep(20);
        }
        res.end(JSON.stringify({ model: 'llama3.2', message: { role: 'assistant', content: '' }, done: true }) + '\n');
      },
      check: (r) => {
        assert.equal(r.url, '/api/chat');
        assert.equal(r.json.model, 'llama3.2');
        assert.equal(r.json.stream, true);
      },
    },
  ];

  for (const c of cases) {
    test(c.name, c.keyed ? keyring : {}, async () => {
      const fake = await fakeServer((req, res) => c.respond(res));
      const settings = typeof c.settings === 'function' ? c.settings(fake.url) : c.settings;
      await withServer(settings, fake, async (s) => {
        const info = await s.request('/api/chat/settings');
        assert.equal(info.json.provider, settings.chatProvider);
        assert.equal(info.json.ready, true);
        const history = {
          messages: [
            { role: 'user', content: 'Hola' }, { role: 'assistant', content: '¿Qué tal?' }, { role: 'user', content: 'Bien' },
          ],
        };
        const r = await s.request('/api/chat', { method: 'POST', body: history });
        assert.equal(r.status, 200);
        assert.match(r.headers['content-type'], /ndjson/);
        const lines = ndjson(r.text);
        assert.equal(lines[0].provider, settings.chatProvider);
        assert.deepEqual(lines.filter((l) => 'delta' in l).map((l) => l.delta), ['Ho', 'la ', '<b>mundo</b>']);
        assert.deepEqual(lines.at(-1), { done: true });
        assert.equal(fake.seen.length, 1);
        c.check(fake.seen[0]);
        assert.deepEqual(fake.seen[0].json.messages, history.messages);
        assert.ok(!s.output().includes('test-key'), 'no key in the log');
      });
      await fake.close();
    });
  }

  // An attached screen picture reaches each kind of provider in its own form.
  const DATA = '/9j/4AAQSkZJRg==';
  const picture = 'data:image/jpeg;base64,' + DATA;
  const pictureCases = [
    {
      name: 'Anthropic', keyed: true, settings: () => ({ chatProvider: 'anthropic' }),
      respond: (res) => sse(res, anthropicEvents(['Veo'])),
      content: [{ type: 'image', source: { type: 'base64', media_type: 'image/jpeg', data: DATA } }, { type: 'text', text: '¿Qué ves?' }],
    },
    {
      name: 'OpenAI-compatible (LM Studio)', settings: (url) => ({ chatProvider: 'lmstudio', lmstudioServerURL: url }),
      respond: (res) => sse(res, openAIEvents(['Veo'])),
      content: [{ type: 'text', text: '¿Qué ves?' }, { type: 'image_url', image_url: { url: picture } }],
    },
    {
      name: 'Ollama', settings: (url) => ({ chatProvider: 'ollama', ollamaServerURL: url }),
      respond: (res) => {
        res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
        res.end(JSON.stringify({ message: { content: 'Veo' }, done: false }) + '\n' + JSON.stringify({ done: true }) + '\n');
      },
      images: [DATA],
    },
  ];
  for (const c of pictureCases) {
    test(`a screen picture goes to ${c.name} with the message`, c.keyed ? keyring : {}, async () => {
      const fake = await fakeServer((req, res) => c.respond(res));
      await withServer(c.settings(fake.url), fake, async (s) => {
        const body = { messages: [{ role: 'user', content: 'Hola' }, { role: 'assistant', content: 'Hola' }, { role: 'user', content: '¿Qué ves?', images: [picture] }] };
        const r = await s.request('/api/chat', { method: 'POST', body });
        assert.equal(r.status, 200, r.text);
        assert.deepEqual(ndjson(r.text).at(-1), { done: true });
        const sent = fake.seen[0].json.messages;
        assert.deepEqual(sent.slice(0, 2), body.messages.slice(0, 2), 'the text turns stay plain');
        if (c.content) assert.deepEqual(sent[2], { role: 'user', content: c.content });
        else assert.deepEqual(sent[2], { role: 'user', content: '¿Qué ves?', images: c.images });
      });
      await fake.close();
    });
  }
});

describe('chat failures are sentences', () => {
  before(() => { if (haveKeyring) storeKey('anthropic-api-key', 'sk-ant-test-key-1234'); });
  after(() => { if (haveKeyring) clearKey('anthropic-api-key'); });

  test('provider refusals and broken streams', keyring, async () => {
    const cases = [
      {
        name: 'key refused',
        respond: (res) => { res.writeHead(401, { 'Content-Type': 'application/json' }); res.end('{"type":"error","error":{"type":"authentication_error","message":"invalid x-api-key"}}'); },
        status: 502, error: /^Anthropic rechazó la clave \(401\): invalid x-api-key\. Revísala/,
      },
      {
        name: 'a refusal that quotes the key back',
        respond: (res) => { res.writeHead(401, { 'Content-Type': 'application/json' }); res.end('{"error":{"message":"Incorrect API key provided: sk-ant-test-key-1234."}}'); },
        status: 502, error: /^Anthropic rechazó la clave \(401\): Incorrect API key provided: \[clave\]\. Revísala/,
      },
      {
        name: 'a stream error that quotes the key back',
        respond: (res) => sse(res, ['event: error\ndata: {"type":"error","error":{"message":"bad key sk-ant-test-key-1234"}}\n\n']),
        status: 200, partial: [], error: /^Anthropic dio un error: bad key \[clave\]\.$/,
      },
      {
        name: 'overloaded, non-JSON body',
        respond: (res) => { res.writeHead(529); res.end('<html>busy</html>'); },
        status: 502, error: /^Anthropic respondió 529\.$/,
      },
      {
        name: 'a web page for an error: its markup is never quoted',
        respond: (res) => { res.writeHead(501, { 'Content-Type': 'text/html' }); res.end('<!DOCTYPE HTML>\n<html><body><h1>Unsupported method</h1></body></html>'); },
        status: 502, error: /^Anthropic respondió 501\.$/,
      },
      {
        name: 'error event mid-stream after some text',
        respond: (res) => sse(res, [anthropicEvents(['Hola'])[2], 'event: error\ndata: {"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}}\n\n']),
        status: 200, partial: ['Hola'], error: /^Anthropic dio un error: Overloaded\.$/,
      },
      {
        name: 'stream stalls after the first piece',
        respond: (res) => { res.writeHead(200, { 'Content-Type': 'text/event-stream' }); res.write(anthropicEvents(['Ho'])[2]); },
        status: 200, partial: ['Ho'], error: /dejó de responder/,
      },
      {
        name: 'no answer at all',
        respond: () => {},
        status: 504, error: /^Anthropic no respondió a tiempo\.$/,
      },
    ];
    for (const c of cases) {
      const fake = await fakeServer((req, res) => c.respond(res));
      await withServer({ chatProvider: 'anthropic' }, fake, async (s) => {
        const started = Date.now();
        const r = await s.request('/api/chat', { method: 'POST', body: HELLO });
        assert.equal(r.status, c.status, c.name);
        assert.ok(Date.now() - started < 5000, `${c.name} is bounded by the idle time-out`);
        if (c.status !== 200) {
          assert.match(r.json.error, c.error, c.name);
        } else {
          const lines = ndjson(r.text);
          assert.deepEqual(lines.filter((l) => 'delta' in l).map((l) => l.delta), c.partial, c.name);
          assert.match(lines.at(-1).error, c.error, c.name);
          assert.ok(!lines.some((l) => l.done), c.name);
        }
      });
      await fake.close();
    }
  });

  test('nothing to talk to', async () => {
    const closed = await fakeServer(() => {});
    const deadURL = closed.url;
    await closed.close();
    const cases = [
      [{ chatProvider: 'ollama' }, 409, /^Conecta Ollama en Ajustes → Chat primero\.$/],
      [{ chatProvider: 'lmstudio', lmstudioServerURL: 'file:///etc' }, 409, /^Conecta LM Studio/],
      [{ chatProvider: 'ollama', ollamaServerURL: deadURL }, 502, new RegExp(`^No se puede conectar con Ollama en ${deadURL}\\.`)],
    ];
    if (haveKeyring) cases.push([{ chatProvider: 'openai' }, 409, /^Falta la clave de OpenAI: añádela en Ajustes → Chat\.$/]);
    for (const [settings, status, error] of cases) {
      await withServer(settings, { url: deadURL }, async (s) => {
        const r = await s.request('/api/chat', { method: 'POST', body: HELLO });
        assert.equal(r.status, status, JSON.stringify(settings));
        assert.match(r.json.error, error);
      });
    }
  });

  test('bad conversations are refused before any provider is called', async () => {
    const fake = await fakeServer((req, res) => { res.writeHead(500); res.end(); });
    await withServer({ chatProvider: 'ollama', ollamaServerURL: fake.url }, fake, async (s) => {
      const cases = [
        [{}, 400], [{ messages: 'hola' }, 400], [{ messages: [] }, 400],
        [{ messages: [{ role: 'system', content: 'x' }] }, 400],
        [{ messages: [{ role: 'user', content: 5 }] }, 400],
        [{ messages: [{ role: 'user', content: 'a' }, { role: 'assistant', content: 'b' }] }, 400],
        [{ messages: [{ role: 'user', content: '   ' }] }, 400],
        [{ messages: [{ role: 'user', content: 'x'.repeat(100_001) }] }, 413],
        [{ messages: Array.from({ length: 201 }, () => ({ role: 'user', content: 'x' })) }, 413],
        // Attached pictures: JPEG data URLs on the user's messages only, a few at a time.
        [{ messages: [{ role: 'user', content: 'mira', images: ['https://example.invalid/a.jpg'] }] }, 400],
        [{ messages: [{ role: 'user', content: 'mira', images: ['data:image/svg+xml;base64,PHN2Zz4='] }] }, 400],
        [{ messages: [{ role: 'user', content: 'mira', images: 'data:image/jpeg;base64,/9j/' }] }, 400],
        [{ messages: [{ role: 'user', content: 'mira', images: Array(5).fill('data:image/jpeg;base64,/9j/') }] }, 400],
        [{ messages: [{ role: 'user', content: 'a' }, { role: 'assistant', content: 'b', images: ['data:image/jpeg;base64,/9j/'] }, { role: 'user', content: 'c' }] }, 400],
      ];
      for (const [body, status] of cases) {
        const r = await s.request('/api/chat', { method: 'POST', body });
        assert.equal(r.status, status, JSON.stringify(body).slice(0, 80));
        assert.equal(typeof r.json.error, 'string');
      }
    });
    assert.equal(fake.seen.length, 0);
    await fake.close();
  });

  test('a reader who goes away stops the provider\'s stream', async () => {
    let upstream;
    const fake = await fakeServer(async (req, res, record) => {
      upstream = record;
      res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
      for (let i = 0; i < 100 && !res.destroyed; i++) {
        res.write(JSON.stringify({ message: { content: 'x' }, done: false }) + '\n');
        await sleep(30);
      }
      res.end();
    });
    await withServer({ chatProvider: 'ollama', ollamaServerURL: fake.url }, fake, async (s) => {
      const controller = new AbortController();
      const r = await fetch(`http://127.0.0.1:${s.port}/api/chat`, {
        method: 'POST', signal: controller.signal,
        headers: { 'X-Fenwa-Token': s.token, 'Content-Type': 'application/json' }, body: JSON.stringify(HELLO),
      });
      const reader = r.body.getReader();
      await reader.read();
      controller.abort();
      for (let i = 0; i < 50 && !upstream?.closed; i++) await sleep(20);
      assert.equal(upstream.closed, true);
      // and the server is still there
      assert.equal((await request(s.port, '/api/state', { token: s.token })).status, 200);
    });
    await fake.close();
  });
});
