// Library hooks: sources are added beside this file.
