// The chat provider and model the user chose in Pebblo's settings window.
// Read from Pebblo's settings file at each request, so a change there is
// picked up by the next message.
import fs from 'node:fs/promises';
import path from 'node:path';
import os from 'node:os';

export const PROVIDERS = {
  anthropic: { label: 'Anthropic', modelKey: 'claudeModel', defaultModel: 'claude-sonnet-4-6', keyName: 'anthropic-api-key' },
  google: { label: 'Google', modelKey: 'googleChatModel', defaultModel: 'gemini-2.0-flash', keyName: 'google-api-key' },
  openai: { label: 'OpenAI', modelKey: 'openAIChatModel', defaultModel: 'gpt-4o', keyName: 'openai-api-key' },
  ollama: { label: 'Ollama', modelKey: 'ollamaChatModel', defaultModel: 'llama3.2', urlKey: 'ollamaServerURL' },
  lmstudio: { label: 'LM Studio', modelKey: 'lmstudioChatModel', defaultModel: 'local-model', urlKey: 'lmstudioServerURL' },
};

const MAX_SETTINGS_BYTES = 4 * 1024 * 1024;

export function settingsFile(env = process.env) {
  let base = env.XDG_CONFIG_HOME;
  if (!base || !path.isAbsolute(base)) base = path.join(env.HOME || os.homedir(), '.config');
  return path.join(base, 'Pebblo', 'settings.json');
}

// Same rule as the settings window uses for a local server's address.
export function normaliseURL(address) {
  let s = String(address).trim();
  while (s.endsWith('/')) s = s.slice(0, -1);
  if (s.endsWith('/api')) s = s.slice(0, -4);
  if (s.endsWith('/v1')) s = s.slice(0, -3);
  return s;
}

async function readValues(file) {
  try {
    const stat = await fs.stat(file);
    if (stat.size > MAX_SETTINGS_BYTES) return {};
    const doc = JSON.parse(await fs.readFile(file, 'utf8'));
    const values = doc && typeof doc === 'object' ? doc.values : null;
    return values && typeof values === 'object' ? values : {};
  } catch {
    return {};
  }
}

function textValue(values, key) {
  const entry = values[key];
  if (entry && entry.kind === 'text' && typeof entry.value === 'string') return entry.value;
  return null;
}

// {provider, label, model, baseURL?, keyName?}
export async function chatSettings(file) {
  const values = await readValues(file);
  let provider = textValue(values, 'chatProvider');
  if (!Object.hasOwn(PROVIDERS, provider ?? '')) provider = 'anthropic';
  const row = PROVIDERS[provider];
  const stored = textValue(values, row.modelKey);
  const model = stored && stored.trim() !== '' ? stored.trim() : row.defaultModel;
  const out = { provider, label: row.label, model };
  if (row.urlKey) out.baseURL = normaliseURL(textValue(values, row.urlKey) ?? '');
  if (row.keyName) out.keyName = row.keyName;
  return out;
}
