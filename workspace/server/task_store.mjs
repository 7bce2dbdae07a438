// The workspace's task list, kept in Fenwa/state.json under the XDG data
// folder, which Pebblo's task agenda reads. Other top-level members of the
// file are kept as they are. Every write goes to a temporary file that
// replaces the old one after a backup; a file that does not parse is never
// overwritten.
import fs from 'node:fs/promises';
import path from 'node:path';
import os from 'node:os';
import crypto from 'node:crypto';
import { writeJsonAtomic } from './json_file.mjs';
import { HttpError, text } from './http_util.mjs';
import { N_ } from './say.mjs';

const MAX_FILE = 4 * 1024 * 1024;
const MAX_TASKS = 5000;
const PRIORITIES = ['high', 'medium', 'low'];
const STATUSES = ['pending', 'done', 'cancelled'];

export function stateFile(env = process.env) {
  let base = env.XDG_DATA_HOME;
  if (!base || !path.isAbsolute(base)) base = path.join(env.HOME || os.homedir(), '.local', 'share');
  return path.join(base, 'Fenwa', 'state.json');
}

function validDate(s) {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(s)) return false;
  const [y, m, d] = s.split('-').map(Number);
  const t = new Date(Date.UTC(y, m - 1, d));
  return t.getUTCFullYear() === y && t.getUTCMonth() === m - 1 && t.getUTCDate() === d;
}

function validTime(s) {
  return /^([01]\d|2[0-3]):[0-5]\d$/.test(s);
}

// Applies the fields of `input` to `task`; "" clears an optional field.
function applyFields(task, input, creating) {
  if (creating || input.title !== undefined) {
    const title = text(input.title).trim();
    if (title === '') throw new HttpError(400, N_('La tarea necesita un título.'));
    if (title.length > 500) throw new HttpError(400, N_('El título de la tarea es demasiado largo.'));
    task.title = title;
  }
  if (input.status !== undefined) {
    if (!STATUSES.includes(input.status)) throw new HttpError(400, N_('Estado de tarea no válido.'));
    task.status = input.status;
  }
  if (input.priority !== undefined) {
    if (!PRIORITIES.includes(input.priority)) throw new HttpError(400, N_('Prioridad no válida.'));
    task.priority = input.priority;
  }
  if (input.dueDate !== undefined) {
    if (input.dueDate === '' || input.dueDate === null) delete task.dueDate;
    else if (typeof input.dueDate === 'string' && validDate(input.dueDate)) task.dueDate = input.dueDate;
    else throw new HttpError(400, N_('La fecha debe tener la forma AAAA-MM-DD.'));
  }
  if (input.dueTime !== undefined) {
    if (input.dueTime === '' || input.dueTime === null) delete task.dueTime;
    else if (typeof input.dueTime === 'string' && validTime(input.dueTime)) task.dueTime = input.dueTime;
    else throw new HttpError(400, N_('La hora debe tener la forma HH:MM.'));
  }
  if (input.reminder !== undefined) {
    if (input.reminder === '' || input.reminder === null) delete task.reminder;
    else {
      const n = typeof input.reminder === 'string' ? Number(input.reminder) : input.reminder;
      if (!Number.isInteger(n) || n < 0 || n > 525600)
        throw new HttpError(400, N_('El aviso debe ser un número entero de minutos.'));
      task.reminder = n;
    }
  }
  if (task.dueTime && !task.dueDate) throw new HttpError(400, N_('Una hora necesita también una fecha.'));
  return task;
}

export class TaskStore {
  constructor(file) {
    this.file = file;
    this.queue = Promise.resolve();
  }

  // {doc} or throws an HttpError when the file is there but unusable.
  async load() {
    let raw;
    try {
      const stat = await fs.stat(this.file);
      if (stat.size > MAX_FILE)
        throw new HttpError(500, N_('El archivo de tareas {file} es demasiado grande; no se ha tocado.'), { file: this.file });
      raw = await fs.readFile(this.file, 'utf8');
    } catch (e) {
      if (e instanceof HttpError) throw e;
      if (e.code === 'ENOENT') return { tasks: [] };
      throw new HttpError(500, N_('No se puede leer el archivo de tareas {file}: {reason}'), { file: this.file, reason: e.message });
    }
    let doc;
    try {
      doc = JSON.parse(raw);
    } catch {
      doc = null;
    }
    if (!doc || typeof doc !== 'object' || Array.isArray(doc) || (doc.tasks !== undefined && !Array.isArray(doc.tasks)))
      throw new HttpError(500, N_('El archivo de tareas {file} está dañado; no se ha tocado. Arréglalo o apártalo.'), { file: this.file });
    if (!doc.tasks) doc.tasks = [];
    return doc;
  }

  async list() {
    const doc = await this.load();
    return doc.tasks.filter((t) => t && typeof t.id === 'string' && typeof t.title === 'string');
  }

  async save(doc) {
    try {
      await writeJsonAtomic(this.file, doc);
    } catch (e) {
      throw new HttpError(500, N_('No se pudo guardar la tarea en {file}: {reason}'), { file: this.file, reason: e.message });
    }
  }

  // Runs read-modify-write steps one at a time.
  change(fn) {
    const run = this.queue.then(async () => {
      const doc = await this.load();
      const result = fn(doc);
      await this.save(doc);
      return result;
    });
    this.queue = run.catch(() => {});
    return run;
  }

  create(input) {
    return this.change((doc) => {
      if (doc.tasks.length >= MAX_TASKS) throw new HttpError(409, N_('Hay demasiadas tareas; borra alguna.'));
      const task = applyFields({ id: crypto.randomUUID(), title: '', status: 'pending', priority: 'medium' }, input, true);
      task.createdAt = new Date().toISOString();
      doc.tasks.push(task);
      return task;
    });
  }

  update(id, input) {
    return this.change((doc) => {
      const task = doc.tasks.find((t) => t && t.id === id);
      if (!task) throw new HttpError(404, N_('Esa tarea ya no existe.'));
      const copy = applyFields({ ...task }, input, false);
      Object.keys(task).forEach((k) => delete task[k]);
      Object.assign(task, copy);
      return task;
    });
  }

  remove(id) {
    return this.change((doc) => {
      const at = doc.tasks.findIndex((t) => t && t.id === id);
      if (at < 0) throw new HttpError(404, N_('Esa tarea ya no existe.'));
      doc.tasks.splice(at, 1);
      return {};
    });
  }
}
