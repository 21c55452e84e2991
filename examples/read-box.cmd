% A small line-mode session: read the results of two floating boxes
% (examples/box.OIF, written by tools/box/box_fixture) into the database.
FILE READ OIF-FORMATTED 'examples/' 'box'
