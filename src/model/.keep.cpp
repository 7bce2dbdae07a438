// Library model: sources are added beside this file.
